// Reads directories on a few worker threads before the walk asks for them: when the walk has a directory's
// listing, its subdirectories are queued, and so are those of every directory a worker reads. The workers
// always take the queued directory that a depth-first walk (subdirectories in byte order) comes to first.
// At most kMostAhead reads are queued or kept at a time; the rest wait, those the walk comes to first
// moving up as the walk takes reads, so that the workers stay just ahead of the walk all the way down.
//
// The caller takes a finished read, waits for one under way, or is told to read itself when the read has
// not started. It only reads: whether a read is still fresh enough to use is the caller's judgement (by the
// read's time and stamp), and listings are built by the caller.
//
// Called from one thread; the workers share nothing with the caller but this object's queue.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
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
    // Reads queued, under way or kept at one time.
    static constexpr std::size_t kMostAhead = 1024;
    // Reads waiting for room; beyond this the ones the walk comes to last are not remembered.
    static constexpr std::size_t kMostWaiting = 16 * kMostAhead;
    // A read nobody took for this long is dropped (the walk went elsewhere).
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
        std::uint64_t ticket = 0;  // which job this slot answers; a read for another one is dropped
        Clock::time_point requestedAt;
        Done done;
    };
    struct Job {
        std::string key;  // the directory's DOS path
        std::string root;
        DosPath path;
        std::uint64_t ticket = 0;
        Clock::time_point requestedAt;
    };
    // The order in which a depth-first walk comes to directories: by drive, then name by name.
    struct WalkOrder {
        bool operator()(const Job& a, const Job& b) const {
            if (a.path.letter() != b.path.letter()) {
                return a.path.letter() < b.path.letter();
            }
            return a.path.names() < b.path.names();
        }
    };
    using Jobs = std::set<Job, WalkOrder>;

    void work();
    static std::vector<Job> jobsFor(const std::string& root, const DosPath& parent,
                                    const std::string& parentText, const std::vector<std::string>& subdirs,
                                    Clock::time_point now);
    // Under the lock: queues what there is room for, ahead of what the walk comes to later, and lets the
    // rest wait. Returns how many were queued.
    std::size_t queueLocked(std::vector<Job>& jobs, Clock::time_point now);
    // Under the lock: gives a slot and a place in the queue to a job.
    void admitLocked(Job job);
    // Under the lock: queues waiting jobs while there is room. Returns how many were queued.
    std::size_t refillLocked();
    void sweepLocked(Clock::time_point now);
    void wakeWorkers(std::size_t jobs);

    const unsigned threadCount_;
    std::mutex mutex_;
    std::condition_variable jobsReady_;
    std::condition_variable readFinished_;
    Jobs queued_;   // each with a slot; the first in walk order is read first
    Jobs waiting_;  // no slot yet
    std::unordered_map<std::string, Slot> slots_;
    std::uint64_t lastTicket_ = 0;
    Clock::time_point lastSweep_;
    bool stopping_ = false;
    bool takerWaits_ = false;           // the caller waits in take() for a read under way
    std::vector<std::thread> threads_;  // started with the first request
};

}  // namespace platform::files
