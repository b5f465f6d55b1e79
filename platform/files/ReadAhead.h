// Reads directories on a few worker threads before the walk asks for them: when the walk has a directory's
// listing, its subdirectories are queued, the first to be entered on top, and so are those of every directory
// a worker reads, so that the workers run down the tree depth-first ahead of the walk, as far as kMostAhead
// reads. The caller takes a finished read, waits for one under way, or is told to read itself
// when the read has not started. It only reads; whether a read is still fresh enough to use is the caller's
// judgement (by the read's time and stamp), and listings are built by the caller.
//
// Called from one thread; the workers share nothing with the caller but this object's queue.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/files/DirectoryReader.h"
#include "platform/files/DosPath.h"

namespace platform::files {

class ReadAhead {
public:
    using Clock = std::chrono::steady_clock;
    // Reads queued or kept at one time; more requests wait for the walk to take some.
    static constexpr std::size_t kMostAhead = 256;
    // A read nobody took for this long is dropped to make room (the walk went elsewhere).
    static constexpr Clock::duration kForgetAfter = std::chrono::seconds(1);

    explicit ReadAhead(unsigned threads);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Queues the reads of `subdirs` of `parent` (whose DOS text is `parentText`) on the drive rooted at
    // `root`.
    void request(const std::string& root, const DosPath& parent, const std::string& parentText,
                 const std::vector<std::string>& subdirs);

    struct Done {
        DirectoryReader::Result result;
        Clock::time_point startedAt;
    };
    // The read of `dosPath`, finished or waited for; nullopt when none was asked for or none has started.
    std::optional<Done> take(const std::string& dosPath);
    void forget(const std::string& dosPath);
    void clear();

private:
    enum class State { queued, running, done };
    struct Slot {
        State state = State::queued;
        std::uint64_t ticket = 0;  // which request this slot answers; a read for an older one is dropped
        Clock::time_point requestedAt;
        Done done;
    };
    struct Job {
        std::string key;
        std::string root;
        DosPath path;
        std::uint64_t ticket;
    };
    void work();
    // Queues reads under the lock; returns how many were new.
    std::size_t queueLocked(const std::string& root, const DosPath& parent, const std::string& parentText,
                            const std::vector<std::string>& subdirs, Clock::time_point now);
    void wakeWorkers(std::size_t jobs);
    void makeRoom(Clock::time_point now);

    const unsigned threadCount_;
    std::mutex mutex_;
    std::condition_variable jobsReady_;
    std::condition_variable readFinished_;
    std::vector<Job> jobs_;  // a stack: the last pushed is read first
    std::unordered_map<std::string, Slot> slots_;
    std::uint64_t lastTicket_ = 0;
    bool stopping_ = false;
    bool takerWaits_ = false;           // the caller waits in take() for a read under way
    std::vector<std::thread> threads_;  // started with the first request
};

}  // namespace platform::files
