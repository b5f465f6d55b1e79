#include "platform/files/ReadAhead.h"

#include <algorithm>

namespace platform::files {

ReadAhead::ReadAhead(unsigned threads) : threadCount_(std::max(threads, 1u)) {}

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

void ReadAhead::makeRoom(Clock::time_point now) {
    std::erase_if(slots_, [now](const auto& entry) {
        return entry.second.state != State::running && now - entry.second.requestedAt > kForgetAfter;
    });
    std::erase_if(jobs_, [this](const Job& job) { return !slots_.contains(job.key); });
}

std::size_t ReadAhead::queueLocked(const std::string& root, const DosPath& parent,
                                   const std::string& parentText, const std::vector<std::string>& subdirs,
                                   Clock::time_point now) {
    if (slots_.size() + subdirs.size() > kMostAhead) {
        makeRoom(now);
    }
    std::size_t queued = 0;
    // Pushed last to first, so that the first subdirectory is read first.
    for (auto name = subdirs.rbegin(); name != subdirs.rend() && slots_.size() < kMostAhead; ++name) {
        std::string key = parentText.back() == '\\' ? parentText + *name : parentText + '\\' + *name;
        if (slots_.contains(key)) {
            continue;
        }
        std::vector<std::string> names = parent.names();
        names.push_back(*name);
        Slot& slot = slots_[key];
        slot.requestedAt = now;
        slot.ticket = ++lastTicket_;
        jobs_.push_back(Job{std::move(key), root, DosPath(parent.letter(), std::move(names)), slot.ticket});
        ++queued;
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
    std::size_t queued = 0;
    {
        std::lock_guard lock(mutex_);
        queued = queueLocked(root, parent, parentText, subdirs, Clock::now());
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
        return std::nullopt;
    }
    if (slot->second.state == State::queued) {
        // Reading it here is sooner than waiting for a worker to come to it.
        slots_.erase(slot);
        std::erase_if(jobs_, [&](const Job& job) { return job.key == dosPath; });
        return std::nullopt;
    }
    takerWaits_ = true;
    readFinished_.wait(lock, [&] {
        slot = slots_.find(dosPath);
        return slot == slots_.end() || slot->second.state == State::done;
    });
    takerWaits_ = false;
    if (slot == slots_.end()) {
        return std::nullopt;
    }
    Done done = std::move(slot->second.done);
    slots_.erase(slot);
    return done;
}

void ReadAhead::forget(const std::string& dosPath) {
    std::lock_guard lock(mutex_);
    // A read under way finishes into nothing: its ticket is gone with the slot.
    slots_.erase(dosPath);
    std::erase_if(jobs_, [&](const Job& job) { return job.key == dosPath; });
    readFinished_.notify_all();
}

void ReadAhead::clear() {
    std::lock_guard lock(mutex_);
    slots_.clear();
    jobs_.clear();
    readFinished_.notify_all();
}

void ReadAhead::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        jobsReady_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) {
            return;
        }
        Job job = std::move(jobs_.back());
        jobs_.pop_back();
        auto slot = slots_.find(job.key);
        if (slot == slots_.end() || slot->second.ticket != job.ticket) {
            continue;
        }
        slot->second.state = State::running;
        lock.unlock();
        Done done{{}, Clock::now()};
        done.result = DirectoryReader::read(job.root, job.path);
        lock.lock();
        slot = slots_.find(job.key);
        std::size_t queued = 0;
        if (slot != slots_.end() && slot->second.ticket == job.ticket) {
            // Go on down, ahead of the walk, while there is room.
            if (done.result.error == 0) {
                queued = queueLocked(job.root, job.path, job.key, done.result.subdirs, done.startedAt);
            }
            slot->second.state = State::done;
            slot->second.done = std::move(done);
        }
        if (takerWaits_) {
            readFinished_.notify_all();
        }
        if (queued > 1) {
            wakeWorkers(queued - 1);  // this worker takes one itself
        }
    }
}

}  // namespace platform::files
