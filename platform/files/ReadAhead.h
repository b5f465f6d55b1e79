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
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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
        // Paths in one queue share long fronts: they are compared eight bytes at a time.
        const std::size_t shorter = std::min(a.size(), b.size());
        std::size_t i = 0;
        for (; i + 8 <= shorter; i += 8) {
            std::uint64_t x = 0;
            std::uint64_t y = 0;
            std::memcpy(&x, a.data() + i, 8);
            std::memcpy(&y, b.data() + i, 8);
            if (x != y) {
                break;
            }
        }
        while (i < shorter && a[i] == b[i]) {
            ++i;
        }
        if (i == a.size() || i == b.size()) {
            return a.size() < b.size();
        }
        const auto rank = [](char c) { return c == '\\' ? 0 : static_cast<unsigned char>(c) + 1; };
        return rank(a[i]) < rank(b[i]);
    }

private:
    using Key = std::shared_ptr<const std::string>;  // a directory's canonical DOS path, shared, never copied
    struct WalkOrder {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const noexcept { return walkBefore(a, b); }
    };
    // A read asked for: queued, or under way. An entry under way is removed by its worker alone, which
    // holds on to it meanwhile; one forgotten meanwhile is only marked, and its read dropped.
    struct Entry {
        Key key;
        std::shared_ptr<const std::string> root;
        bool running = false;
        bool dropped = false;
        Clock::time_point requestedAt;
    };
    // One ordered table: the first entry not under way is the next read, and a look-up is a few
    // comparisons of paths, with nothing copied. Entries are made and let go of outside the lock, and
    // only linked in and out under it.
    using Entries = std::map<std::string_view, Entry, WalkOrder>;
    using Read = Entries::node_type;
    // What a worker takes along: its entry, and that entry's key and root.
    struct Job {
        Entries::iterator entry;
        Key key;
        std::shared_ptr<const std::string> root;
    };
    struct Finished {
        Key key;
        std::size_t hash;  // of the path, worked out by the worker
        Done done;
    };
    // The caller's table is looked up by path, with the hash worked out where it is cheapest.
    struct ReadyKey {
        std::string_view path;
        std::size_t hash;
        explicit ReadyKey(std::string_view at) : path(at), hash(std::hash<std::string_view>{}(at)) {}
        ReadyKey(std::string_view at, std::size_t known) : path(at), hash(known) {}
        bool operator==(const ReadyKey& other) const noexcept { return hash == other.hash && path == other.path; }
    };
    struct ReadyHash {
        std::size_t operator()(const ReadyKey& key) const noexcept { return key.hash; }
    };

    void work();
    static std::vector<Read> readsFor(const std::shared_ptr<const std::string>& root, const std::string& parentText,
                                      const std::vector<std::string>& subdirs, Clock::time_point now);
    // Under the lock: how many reads hold room now.
    std::size_t heldLocked() const noexcept { return entries_.size() + finished_.size() + collected_; }
    // Under the lock: queues what there is room for, ahead of what the walk comes to later, and lets the
    // rest wait. `near` is where the first of `reads` belongs in the table, when known (siblings in order
    // then follow one another without a search). Returns how many were queued; those not taken in stay in
    // `reads`.
    std::size_t queueLocked(std::vector<Read>& reads, Clock::time_point now, Entries::iterator near);
    // Under the lock: links a read in, looked for from `near`; false (and `read` kept) when it was in.
    bool admitLocked(Read& read, Entries::iterator& near);
    // Under the lock: queues waiting reads while there is room. Returns how many were queued.
    std::size_t refillLocked();
    // Under the lock: the first queued read in walk order, marked under way; nullopt when none.
    std::optional<Job> nextLocked();
    // Under the lock: moves the finished reads into the caller's table and gives back the room of those it
    // took since.
    std::size_t collectLocked(Clock::time_point now);
    // Under the lock, now and then: drops what nobody took for kForgetAfter. Returns whether it ran.
    bool sweepLocked(Clock::time_point now);
    void wakeWorkers(std::size_t jobs);

    const unsigned threadCount_;
    MountWatch* const mounts_;
    SpinningLock mutex_;
    std::condition_variable_any jobsReady_;
    std::condition_variable_any readFinished_;
    Entries entries_;                 // queued or under way
    Entries waiting_;                 // no room yet
    std::vector<Finished> finished_;  // read, not yet collected by the caller
    std::size_t collected_ = 0;       // in the caller's table when it last collected
    Clock::time_point lastSweep_;
    bool stopping_ = false;
    bool takerWaits_ = false;           // the caller waits in take() for a read under way
    std::atomic<std::uint64_t> finishedReads_{0};  // counted as reads finish, for a caller watching
    std::vector<std::thread> threads_;  // started with the first request

    // The caller's own: no lock.
    struct Collected {
        Key key;
        Done done;
        Clock::time_point collectedAt;
    };
    std::unordered_map<ReadyKey, Collected, ReadyHash> ready_;
    std::size_t takenSinceCollect_ = 0;
    Clock::time_point lastReadySweep_;
    std::shared_ptr<const std::string> lastRoot_;  // shared by the jobs of one drive
};

}  // namespace platform::files
