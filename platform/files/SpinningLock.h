// A lock for short spells shared by a handful of busy threads. A thread that finds it taken watches it for
// a while before it sleeps: put to sleep, it would cost the holder a wake-up call at the hand-over and
// itself the time to be scheduled again, both longer than the spell it waited for.
#pragma once

#include <atomic>
#include <mutex>

namespace platform::files {

// Tells the core that this thread is waiting in a loop.
inline void spinPause() noexcept {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

class SpinningLock {
public:
    // Looks before it sleeps, about as long as a few dozen spells last.
    static constexpr int kLooks = 2000;

    void lock() noexcept {
        for (int i = 0; i < kLooks; ++i) {
            if (!held_.load(std::memory_order_relaxed) && mutex_.try_lock()) {
                held_.store(true, std::memory_order_relaxed);
                return;
            }
            spinPause();
        }
        mutex_.lock();
        held_.store(true, std::memory_order_relaxed);
    }
    bool try_lock() noexcept {
        if (!mutex_.try_lock()) {
            return false;
        }
        held_.store(true, std::memory_order_relaxed);
        return true;
    }
    void unlock() noexcept {
        held_.store(false, std::memory_order_relaxed);
        mutex_.unlock();
    }

private:
    std::mutex mutex_;
    std::atomic<bool> held_{false};  // a hint only: watching it spares the lock's own line
};

}  // namespace platform::files
