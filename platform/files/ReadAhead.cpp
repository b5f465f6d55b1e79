#include "platform/files/ReadAhead.h"

#include <pthread.h>

#include <algorithm>

namespace platform::files {

ReadAhead::ReadAhead(unsigned threads) : threadCount_(std::max(threads, 1u)) {
    // The walk and the workers all take the lock for short spells: a waiter that spins a little before
    // sleeping spares the holder a wake-up call on most unlocks.
    pthread_mutexattr_t attr;
    if (::pthread_mutexattr_init(&attr) == 0) {
        if (::pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_ADAPTIVE_NP) == 0) {
            ::pthread_mutex_destroy(mutex_.native_handle());
            ::pthread_mutex_init(mutex_.native_handle(), &attr);
        }
        ::pthread_mutexattr_destroy(&attr);
    }
}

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

std::vector<ReadAhead::Job> ReadAhead::jobsFor(const std::string& root, const DosPath& parent,
                                               const std::string& parentText,
                                               const std::vector<std::string>& subdirs,
                                               Clock::time_point now) {
    std::vector<Job> jobs;
    jobs.reserve(subdirs.size());
    for (const std::string& name : subdirs) {
        std::vector<std::string> names = parent.names();
        names.push_back(name);
        jobs.push_back(Job{parentText.back() == '\\' ? parentText + name : parentText + '\\' + name, root,
                           DosPath(parent.letter(), std::move(names)), 0, now});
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
        return entry.second.state != State::running && now - entry.second.requestedAt > kForgetAfter;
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
        while (slots_.size() >= kMostAhead && !queued_.empty() && WalkOrder()(job, *queued_.rbegin())) {
            auto node = queued_.extract(std::prev(queued_.end()));
            const auto slot = slots_.find(node.value().key);
            if (slot != slots_.end() && slot->second.ticket == node.value().ticket) {
                slots_.erase(slot);
                waiting_.insert(std::move(node));
            }
        }
        if (slots_.size() >= kMostAhead) {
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
    if (waiting_.empty() || slots_.size() + kMostAhead / 8 > kMostAhead) {
        return 0;
    }
    std::size_t queued = 0;
    while (slots_.size() < kMostAhead && !waiting_.empty()) {
        auto node = waiting_.extract(waiting_.begin());
        if (!slots_.contains(node.value().key)) {
            admitLocked(std::move(node.value()));
            ++queued;
        }
    }
    return queued;
}

void ReadAhead::wakeWorkers(std::size_t jobs) {
    // One worker for each new read: waking all of them for a few reads costs more than it gains.
    for (std::size_t i = 0; i < std::min<std::size_t>(jobs, threadCount_); ++i) {
        jobsReady_.notify_one();
    }
}

void ReadAhead::request(const std::string& root, const DosPath& parent, const std::string& parentText,
                        const std::vector<std::string>& subdirs) {
    if (subdirs.empty()) {
        return;
    }
    const Clock::time_point now = Clock::now();
    std::vector<Job> jobs = jobsFor(root, parent, parentText, subdirs, now);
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
    std::unique_lock lock(mutex_);
    auto slot = slots_.find(dosPath);
    if (slot == slots_.end()) {
        // Read here and now; waiting for room, it would only be read again.
        if (std::optional<DosPath> path = DosPath::parse(dosPath)) {
            waiting_.erase(Job{{}, {}, std::move(*path), 0, {}});
        }
        return std::nullopt;
    }
    std::optional<Done> done;
    if (slot->second.state != State::queued) {
        takerWaits_ = true;
        readFinished_.wait(lock, [&] {
            slot = slots_.find(dosPath);
            return slot == slots_.end() || slot->second.state == State::done;
        });
        takerWaits_ = false;
        if (slot == slots_.end()) {
            return std::nullopt;
        }
        done = std::move(slot->second.done);
    }
    // A queued read is sooner made here than waited for. Its job stays queued and is passed over: a job
    // whose slot is gone, or answers another ticket, is no longer asked for.
    slots_.erase(slot);
    const std::size_t queued = refillLocked();
    lock.unlock();
    wakeWorkers(queued);
    return done;
}

void ReadAhead::forget(const std::string& dosPath) {
    std::lock_guard lock(mutex_);
    // A read under way finishes into nothing: its ticket is gone with the slot.
    slots_.erase(dosPath);
}

void ReadAhead::clear() {
    std::lock_guard lock(mutex_);
    slots_.clear();
    queued_.clear();
    waiting_.clear();
}

void ReadAhead::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        jobsReady_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        if (stopping_) {
            return;
        }
        Job job = std::move(queued_.extract(queued_.begin()).value());
        auto slot = slots_.find(job.key);
        if (slot == slots_.end() || slot->second.ticket != job.ticket) {
            continue;
        }
        slot->second.state = State::running;
        lock.unlock();

        const Clock::time_point started = Clock::now();
        Done done{DirectoryReader::read(job.root, job.path), started};
        // Go on down, ahead of the walk: the subdirectories' jobs are made ready outside the lock.
        std::vector<Job> children;
        if (done.result.error == 0) {
            children = jobsFor(job.root, job.path, job.key, done.result.subdirs, started);
        }

        lock.lock();
        std::size_t queued = 0;
        slot = slots_.find(job.key);
        if (slot != slots_.end() && slot->second.ticket == job.ticket) {
            queued = queueLocked(children, started);
            slot->second.state = State::done;
            slot->second.done = std::move(done);
        }
        const bool takerWaits = takerWaits_;
        if (takerWaits || queued > 1) {
            // Woken threads would only wait for this lock.
            lock.unlock();
            if (takerWaits) {
                readFinished_.notify_all();
            }
            if (queued > 1) {
                wakeWorkers(queued - 1);  // this worker takes one itself
            }
            lock.lock();
        }
    }
}

}  // namespace platform::files
