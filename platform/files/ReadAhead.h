// Reads directories on a few worker threads before the walk asks for them: when the walk has a directory's
// listing, its subdirectories are queued, and so are those of every directory a worker reads. The workers
// always take the queued directory that a depth-first walk (subdirectories in byte order) comes to first.
// At most kMostAhead reads are queued, under way or finished and not yet taken at a time; the rest wait,
// those the walk comes to first moving up as the walk takes reads, so that the workers stay just ahead of
// the walk all the way down.
//
// The caller takes a finished read, waits for one under way, or is told to read itself when the read has
// not started. It only reads: whether a read is still fresh enough to use is the caller's judgement (by the
// read's time and stamp), and listings are built by the caller.
//
// Called from one thread. Finished reads are handed over in batches: the caller keeps those it has collected
// in a table of its own, so that most takes need no lock at all.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/files/DirectoryReader.h"
#include "platform/files/MountPoints.h"
#include "platform/files/SpinningLock.h"

namespace platform::files {

class ReadAhead {
public:
    using Clock = std::chrono::steady_clock;
    // Reads queued, under way or finished and not taken, at one time.
    static constexpr std::size_t kMostAhead = 1024;
    // Reads waiting for room; beyond this the ones the walk comes to last are not remembered.
    static constexpr std::size_t kMostWaiting = 16 * kMostAhead;
    // A read nobody took for this long is dropped (the walk went elsewhere).
    static constexpr Clock::duration kForgetAfter = std::chrono::seconds(1);

    // With `mounts`, the reads ask it where file systems are mounted (see DirectoryReader::read).
    explicit ReadAhead(unsigned threads, MountWatch* mounts = nullptr);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Queues the reads of `subdirs` of the directory whose canonical DOS text is `parentText`, on the drive
    // rooted at `root`.
    void request(const std::string& root, const std::string& parentText, const std::vector<std::string>& subdirs);

    struct Done {
        DirectoryReader::Result result;
        Clock::time_point startedAt;
    };
    // The read of `dosPath`, finished or waited for; nullopt when none was asked for or none has started.
    std::optional<Done> take(const std::string& dosPath);
    void forget(const std::string& dosPath);
    void clear();

    // The order in which a depth-first walk comes to directories: by drive, then name by name. On canonical
    // DOS texts that is byte order with "\" before every other byte, so a directory's whole subtree comes
    // before a sibling whose name merely starts with its name.
    static bool walkBefore(std::string_view a, std::string_view b) noexcept {
        const auto [at, unused] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
        const std::size_t i = static_cast<std::size_t>(at - a.begin());
        if (i == a.size() || i == b.size()) {
            return a.size() < b.size();
        }
        const auto rank = [](char c) { return c == '\\' ? 0 : static_cast<unsigned char>(c) + 1; };
        return rank(a[i]) < rank(b[i]);
    }

private:
    struct Job {
        std::string key;  // the directory's canonical DOS path
        std::shared_ptr<const std::string> root;
        std::uint64_t ticket = 0;
        Clock::time_point requestedAt;
    };
    struct WalkOrder {
        bool operator()(const Job& a, const Job& b) const noexcept { return walkBefore(a.key, b.key); }
    };
    using Jobs = std::set<Job, WalkOrder>;
    // A read queued or under way.
    struct Slot {
        bool running = false;
        std::uint64_t ticket = 0;  // which job this slot answers; a read for another one is dropped
        Clock::time_point requestedAt;
    };
    struct Finished {
        std::string key;
        Done done;
    };

    void work();
    static std::vector<Job> jobsFor(const std::shared_ptr<const std::string>& root, const std::string& parentText,
                                    const std::vector<std::string>& subdirs, Clock::time_point now);
    // Under the lock: how many reads hold room now.
    std::size_t heldLocked() const noexcept { return slots_.size() + finished_.size() + collected_; }
    // Under the lock: queues what there is room for, ahead of what the walk comes to later, and lets the
    // rest wait. Returns how many were queued.
    std::size_t queueLocked(std::vector<Job>& jobs, Clock::time_point now);
    // Under the lock: gives a slot and a place in the queue to a job.
    void admitLocked(Job job);
    // Under the lock: queues waiting jobs while there is room. Returns how many were queued.
    std::size_t refillLocked();
    // Under the lock: the next queued job that still answers its slot, marked running; nullopt when none.
    std::optional<Job> nextLocked();
    // Under the lock: moves the finished reads into the caller's table and gives back the room of those it
    // took since.
    std::size_t collectLocked(Clock::time_point now);
    void sweepLocked(Clock::time_point now);
    void wakeWorkers(std::size_t jobs);

    const unsigned threadCount_;
    MountWatch* const mounts_;
    SpinningLock mutex_;
    std::condition_variable_any jobsReady_;
    std::condition_variable_any readFinished_;
    Jobs queued_;   // each with a slot; the first in walk order is read first
    Jobs waiting_;  // no slot yet
    std::unordered_map<std::string, Slot> slots_;
    std::vector<Finished> finished_;  // read, not yet collected by the caller
    std::size_t collected_ = 0;       // in the caller's table when it last collected
    std::uint64_t lastTicket_ = 0;
    Clock::time_point lastSweep_;
    bool stopping_ = false;
    bool takerWaits_ = false;           // the caller waits in take() for a read under way
    std::atomic<std::uint64_t> finishedReads_{0};  // counted as reads finish, for a caller watching
    std::vector<std::thread> threads_;  // started with the first request

    // The caller's own: no lock.
    struct Collected {
        Done done;
        Clock::time_point collectedAt;
    };
    std::unordered_map<std::string, Collected> ready_;
    std::size_t takenSinceCollect_ = 0;
    Clock::time_point lastReadySweep_;
    std::shared_ptr<const std::string> lastRoot_;  // shared by the jobs of one drive
};

}  // namespace platform::files
