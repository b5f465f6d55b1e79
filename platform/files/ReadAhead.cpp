#include "platform/files/ReadAhead.h"

#include <algorithm>

#include "platform/files/DosPath.h"

namespace platform::files {

namespace {

// Takes from the caller's own table between two collections: each collection gives the room of the reads
// taken back to the workers.
constexpr std::size_t kTakesPerCollection = ReadAhead::kMostAhead / 16;
// How long the caller watches for a read under way before it sleeps: a read mostly ends within a few
// dozen microseconds, and being woken takes about as long again.
constexpr auto kWatchFor = std::chrono::milliseconds(1);

}  // namespace

ReadAhead::ReadAhead(unsigned threads, MountWatch* mounts) : threadCount_(std::max(threads, 1u)), mounts_(mounts) {}

ReadAhead::~ReadAhead() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    jobsReady_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

std::vector<ReadAhead::Read> ReadAhead::readsFor(const std::shared_ptr<const std::string>& root,
                                                 const std::string& parentText,
                                                 const std::vector<std::string>& subdirs, Clock::time_point now) {
    std::vector<Read> reads;
    reads.reserve(subdirs.size());
    const bool atRoot = parentText.back() == '\\';
    Entries made;
    for (const std::string& name : subdirs) {
        std::string text;
        text.reserve(parentText.size() + 1 + name.size());
        text += parentText;
        if (!atRoot) {
            text += '\\';
        }
        text += name;
        Key key = std::make_shared<const std::string>(std::move(text));
        const std::string_view at = *key;
        reads.push_back(made.extract(made.try_emplace(at, Entry{std::move(key), root, false, false, now}).first));
    }
    return reads;
}

bool ReadAhead::sweepLocked(Clock::time_point now) {
    // A walk over everything: done now and then, not at every request.
    if (now - lastSweep_ < kForgetAfter / 4) {
        return false;
    }
    lastSweep_ = now;
    std::erase_if(entries_, [now](const auto& entry) {
        return !entry.second.running && now - entry.second.requestedAt > kForgetAfter;
    });
    std::erase_if(waiting_, [now](const auto& read) { return now - read.second.requestedAt > kForgetAfter; });
    return true;
}

bool ReadAhead::admitLocked(Read& read, Entries::iterator& near) {
    const auto entry = entries_.insert(near, std::move(read));
    near = std::next(entry);
    return read.empty();
}

std::size_t ReadAhead::queueLocked(std::vector<Read>& reads, Clock::time_point now, Entries::iterator near) {
    if (sweepLocked(now)) {
        near = entries_.end();  // it may have been swept
    }
    std::size_t queued = 0;
    for (Read& read : reads) {
        const std::string_view at = read.key();
        // Full: a queued read that the walk comes to after this one waits instead.
        while (heldLocked() >= kMostAhead) {
            auto last = entries_.end();
            while (last != entries_.begin() && std::prev(last)->second.running) {
                --last;
            }
            if (last == entries_.begin() || !WalkOrder()(at, std::prev(last)->first)) {
                break;
            }
            waiting_.insert(entries_.extract(std::prev(last)));
            near = entries_.end();  // it may have stood there
        }
        if (heldLocked() >= kMostAhead) {
            if (!entries_.contains(at)) {
                waiting_.insert(std::move(read));
            }
            continue;
        }
        if (!waiting_.empty()) {
            waiting_.erase(at);
        }
        if (admitLocked(read, near)) {
            ++queued;
        }
    }
    while (waiting_.size() > kMostWaiting) {
        waiting_.erase(std::prev(waiting_.end()));
    }
    return queued;
}

std::size_t ReadAhead::refillLocked() {
    // In batches: a worker woken for every read the walk takes would cost the walk a wake-up each time.
    if (waiting_.empty() || heldLocked() + kMostAhead / 8 > kMostAhead) {
        return 0;
    }
    std::size_t queued = 0;
    while (heldLocked() < kMostAhead && !waiting_.empty()) {
        Read read = waiting_.extract(waiting_.begin());
        auto near = entries_.end();
        if (admitLocked(read, near)) {
            ++queued;
        }
    }
    return queued;
}

std::optional<ReadAhead::Job> ReadAhead::nextLocked() {
    // Those under way stand first, about as many as there are workers.
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (!entry->second.running) {
            entry->second.running = true;
            return Job{entry, entry->second.key, entry->second.root};
        }
    }
    return std::nullopt;
}

std::size_t ReadAhead::collectLocked(Clock::time_point now) {
    for (Finished& finished : finished_) {
        // The table's key is a view of the read's own path: an older read of the directory goes first.
        const ReadyKey at(*finished.key, finished.hash);
        auto [entry, inserted] = ready_.try_emplace(at);
        if (!inserted) {
            ready_.erase(entry);
            entry = ready_.try_emplace(at).first;
        }
        entry->second = Collected{std::move(finished.key), std::move(finished.done), now};
    }
    finished_.clear();
    // Now and then, as for the queue: reads the walk passed by are not kept for ever.
    if (now - lastReadySweep_ >= kForgetAfter / 4) {
        lastReadySweep_ = now;
        std::erase_if(ready_, [now](const auto& entry) { return now - entry.second.collectedAt > kForgetAfter; });
    }
    collected_ = ready_.size();
    takenSinceCollect_ = 0;
    return refillLocked();
}

void ReadAhead::wakeWorkers(std::size_t jobs) {
    // One worker for each new read: waking all of them for a few reads costs more than it gains.
    for (std::size_t i = 0; i < std::min<std::size_t>(jobs, threadCount_); ++i) {
        jobsReady_.notify_one();
    }
}

void ReadAhead::request(const std::string& root, const std::string& parentText,
                        const std::vector<std::string>& subdirs) {
    if (subdirs.empty()) {
        return;
    }
    const Clock::time_point now = Clock::now();
    if (!lastRoot_ || *lastRoot_ != root) {
        lastRoot_ = std::make_shared<const std::string>(root);
    }
    std::vector<Read> reads = readsFor(lastRoot_, parentText, subdirs, now);
    std::size_t queued = 0;
    {
        std::lock_guard lock(mutex_);
        queued = queueLocked(reads, now, entries_.end());
        while (threads_.size() < threadCount_) {
            threads_.emplace_back([this] { work(); });
        }
    }
    wakeWorkers(queued);
}

std::optional<ReadAhead::Done> ReadAhead::take(const std::string& dosPath) {
    const auto takeReady = [&]() -> std::optional<Done> {
        const auto ready = ready_.find(ReadyKey(dosPath));
        if (ready == ready_.end()) {
            return std::nullopt;
        }
        Done done = std::move(ready->second.done);
        ready_.erase(ready);
        return done;
    };
    if (std::optional<Done> done = takeReady()) {
        if (++takenSinceCollect_ >= kTakesPerCollection) {
            std::size_t queued = 0;
            {
                std::lock_guard lock(mutex_);
                queued = collectLocked(Clock::now());
            }
            wakeWorkers(queued);
        }
        return done;
    }

    std::unique_lock lock(mutex_);
    std::size_t queued = collectLocked(Clock::now());
    std::optional<Done> done = takeReady();
    if (!done) {
        const auto entry = entries_.find(dosPath);
        if (entry == entries_.end()) {
            // Read here and now; waiting for room, it would only be read again.
            waiting_.erase(dosPath);
        } else if (!entry->second.running) {
            // A queued read is sooner made here than waited for.
            entries_.erase(entry);
        } else {
            const Clock::time_point watchUntil = Clock::now() + kWatchFor;
            bool running = true;
            while (running && Clock::now() < watchUntil) {
                const std::uint64_t seen = finishedReads_.load(std::memory_order_relaxed);
                lock.unlock();
                while (finishedReads_.load(std::memory_order_relaxed) == seen && Clock::now() < watchUntil) {
                    spinPause();
                }
                lock.lock();
                running = entries_.contains(dosPath);
            }
            takerWaits_ = true;
            readFinished_.wait(lock, [&] { return !entries_.contains(dosPath); });
            takerWaits_ = false;
            queued += collectLocked(Clock::now());
            done = takeReady();
        }
    }
    collected_ = ready_.size();
    queued += refillLocked();
    lock.unlock();
    wakeWorkers(queued);
    return done;
}

void ReadAhead::forget(const std::string& dosPath) {
    std::lock_guard lock(mutex_);
    // A read under way finishes into nothing.
    if (const auto entry = entries_.find(dosPath); entry != entries_.end()) {
        if (entry->second.running) {
            entry->second.dropped = true;
        } else {
            entries_.erase(entry);
        }
    }
    std::erase_if(finished_, [&](const Finished& finished) { return *finished.key == dosPath; });
    ready_.erase(ReadyKey(dosPath));
    collected_ = ready_.size();
}

void ReadAhead::clear() {
    std::lock_guard lock(mutex_);
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->second.running) {
            entry->second.dropped = true;
            ++entry;
        } else {
            entry = entries_.erase(entry);
        }
    }
    waiting_.clear();
    finished_.clear();
    ready_.clear();
    collected_ = 0;
}

void ReadAhead::work() {
    std::unique_lock lock(mutex_);
    std::optional<Job> job;
    // Made and let go of outside the lock: the entries of the subdirectories, and the one just read.
    std::vector<Read> children;
    Read done;
    for (;;) {
        if (!job) {
            jobsReady_.wait(lock, [this] {
                return stopping_ || std::ranges::any_of(entries_, [](const auto& e) { return !e.second.running; });
            });
            if (stopping_) {
                return;
            }
            job = nextLocked();
            if (!job) {
                continue;
            }
        }
        lock.unlock();
        children.clear();
        done = Read();

        const Clock::time_point started = Clock::now();
        std::optional<DosPath> path = DosPath::parse(*job->key);
        Done read{path ? DirectoryReader::read(*job->root, *path, mounts_) : DirectoryReader::Result{ENOENT}, started};
        // Go on down, ahead of the walk.
        if (read.result.error == 0) {
            children = readsFor(job->root, *job->key, read.result.subdirs, started);
        }
        const std::size_t hash = ReadyKey(*job->key).hash;

        lock.lock();
        std::size_t queued = 0;
        const bool dropped = job->entry->second.dropped;
        // The subdirectories belong just where the directory stood.
        const auto near = std::next(job->entry);
        done = entries_.extract(job->entry);
        if (!dropped) {
            finished_.push_back(Finished{std::move(job->key), hash, std::move(read)});
            finishedReads_.fetch_add(1, std::memory_order_relaxed);
            queued = queueLocked(children, started, near);
        }
        // The next read is taken under the same lock: one hand-over fewer for each directory.
        job = stopping_ ? std::nullopt : nextLocked();
        const bool takerWaits = takerWaits_;
        const std::size_t others = queued > 0 && job ? queued - 1 : queued;
        if (takerWaits || others > 0) {
            // Woken threads would only wait for this lock.
            lock.unlock();
            if (takerWaits) {
                readFinished_.notify_all();
            }
            wakeWorkers(others);
            lock.lock();
        }
        if (stopping_) {
            return;
        }
    }
}

}  // namespace platform::files
