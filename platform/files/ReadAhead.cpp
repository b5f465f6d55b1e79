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

std::vector<ReadAhead::Job> ReadAhead::jobsFor(const std::shared_ptr<const std::string>& root,
                                               const std::string& parentText,
                                               const std::vector<std::string>& subdirs, Clock::time_point now) {
    std::vector<Job> jobs;
    jobs.reserve(subdirs.size());
    const bool atRoot = parentText.back() == '\\';
    for (const std::string& name : subdirs) {
        std::string key;
        key.reserve(parentText.size() + 1 + name.size());
        key += parentText;
        if (!atRoot) {
            key += '\\';
        }
        key += name;
        jobs.push_back(Job{std::move(key), root, 0, now});
    }
    return jobs;
}

void ReadAhead::sweepLocked(Clock::time_point now) {
    // A walk over everything: done now and then, not at every request.
    if (now - lastSweep_ < kForgetAfter / 4) {
        return;
    }
    lastSweep_ = now;
    std::erase_if(slots_, [now](const auto& entry) {
        return !entry.second.running && now - entry.second.requestedAt > kForgetAfter;
    });
    std::erase_if(waiting_, [now](const Job& job) { return now - job.requestedAt > kForgetAfter; });
}

void ReadAhead::admitLocked(Job job) {
    Slot& slot = slots_[job.key];
    slot.requestedAt = job.requestedAt;
    slot.ticket = job.ticket = ++lastTicket_;
    // A job left behind for the same directory (its slot was taken or forgotten) now answers this slot.
    if (auto [at, inserted] = queued_.insert(std::move(job)); !inserted) {
        auto node = queued_.extract(at);
        node.value().ticket = slot.ticket;
        queued_.insert(std::move(node));
    }
}

std::size_t ReadAhead::queueLocked(std::vector<Job>& jobs, Clock::time_point now) {
    sweepLocked(now);
    std::size_t queued = 0;
    for (Job& job : jobs) {
        if (slots_.contains(job.key)) {
            continue;
        }
        // Full: a queued job that the walk comes to after this one waits instead.
        while (heldLocked() >= kMostAhead && !queued_.empty() && WalkOrder()(job, *queued_.rbegin())) {
            auto node = queued_.extract(std::prev(queued_.end()));
            const auto slot = slots_.find(node.value().key);
            if (slot != slots_.end() && slot->second.ticket == node.value().ticket) {
                slots_.erase(slot);
                waiting_.insert(std::move(node));
            }
        }
        if (heldLocked() >= kMostAhead) {
            waiting_.insert(std::move(job));
            continue;
        }
        admitLocked(std::move(job));
        ++queued;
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
        auto node = waiting_.extract(waiting_.begin());
        if (!slots_.contains(node.value().key)) {
            admitLocked(std::move(node.value()));
            ++queued;
        }
    }
    return queued;
}

std::optional<ReadAhead::Job> ReadAhead::nextLocked() {
    while (!queued_.empty()) {
        Job job = std::move(queued_.extract(queued_.begin()).value());
        auto slot = slots_.find(job.key);
        if (slot != slots_.end() && slot->second.ticket == job.ticket) {
            slot->second.running = true;
            return job;
        }
    }
    return std::nullopt;
}

std::size_t ReadAhead::collectLocked(Clock::time_point now) {
    for (Finished& finished : finished_) {
        ready_.insert_or_assign(std::move(finished.key), Collected{std::move(finished.done), now});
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
    std::vector<Job> jobs = jobsFor(lastRoot_, parentText, subdirs, now);
    std::size_t queued = 0;
    {
        std::lock_guard lock(mutex_);
        queued = queueLocked(jobs, now);
        while (threads_.size() < threadCount_) {
            threads_.emplace_back([this] { work(); });
        }
    }
    wakeWorkers(queued);
}

std::optional<ReadAhead::Done> ReadAhead::take(const std::string& dosPath) {
    const auto takeReady = [&]() -> std::optional<Done> {
        const auto ready = ready_.find(dosPath);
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
        const auto slot = slots_.find(dosPath);
        if (slot == slots_.end()) {
            // Read here and now; waiting for room, it would only be read again.
            waiting_.erase(Job{dosPath, nullptr, 0, {}});
        } else if (!slot->second.running) {
            // A queued read is sooner made here than waited for. Its job stays queued and is passed over: a
            // job whose slot is gone, or answers another ticket, is no longer asked for.
            slots_.erase(slot);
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
                running = slots_.contains(dosPath);
            }
            takerWaits_ = true;
            readFinished_.wait(lock, [&] { return !slots_.contains(dosPath); });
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
    // A read under way finishes into nothing: its ticket is gone with the slot.
    slots_.erase(dosPath);
    std::erase_if(finished_, [&](const Finished& finished) { return finished.key == dosPath; });
    ready_.erase(dosPath);
    collected_ = ready_.size();
}

void ReadAhead::clear() {
    std::lock_guard lock(mutex_);
    slots_.clear();
    queued_.clear();
    waiting_.clear();
    finished_.clear();
    ready_.clear();
    collected_ = 0;
}

void ReadAhead::work() {
    std::unique_lock lock(mutex_);
    std::optional<Job> job;
    for (;;) {
        if (!job) {
            jobsReady_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
            if (stopping_) {
                return;
            }
            job = nextLocked();
            if (!job) {
                continue;
            }
        }
        lock.unlock();

        const Clock::time_point started = Clock::now();
        std::optional<DosPath> path = DosPath::parse(job->key);
        Done done{path ? DirectoryReader::read(*job->root, *path, mounts_) : DirectoryReader::Result{ENOENT}, started};
        // Go on down, ahead of the walk: the subdirectories' jobs are made ready outside the lock.
        std::vector<Job> children;
        if (done.result.error == 0) {
            children = jobsFor(job->root, job->key, done.result.subdirs, started);
        }

        lock.lock();
        std::size_t queued = 0;
        const auto slot = slots_.find(job->key);
        if (slot != slots_.end() && slot->second.ticket == job->ticket) {
            slots_.erase(slot);
            finished_.push_back(Finished{std::move(job->key), std::move(done)});
            finishedReads_.fetch_add(1, std::memory_order_relaxed);
            queued = queueLocked(children, started);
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
