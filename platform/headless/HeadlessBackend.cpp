/*
 * Plays the user and the clock from queues and counters that a test fills. Each pump runs the
 * hook, then one queued action, then moves the clock, while message boxes are recorded and
 * answered at once without waiting.
 */
#include "platform/headless/HeadlessBackend.h"

#include <cmath>

#include "platform/Error.h"

namespace platform::headless {

void HeadlessBackend::queue(std::function<void()> action) { actions_.push_back(std::move(action)); }

void HeadlessBackend::answer(std::vector<int> answers) {
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

std::unique_ptr<FormPeer> HeadlessBackend::createPeer(Form&) { return nullptr; }

int HeadlessBackend::messageBox(const std::string& prompt, int style, const std::string& title) {
    messages_.push_back(MessageBoxCall{prompt, style, title});
    if (!answers_.empty()) {
        const int a = answers_.front();
        answers_.pop_front();
        return a;
    }
    // Asked only once the queued answers have run out.
    if (responder) return responder(messages_.back());
    // Style 4 + 32 + 256 = 292 has 4 in its low three bits, so it is a Yes/No box, and its 256
    // makes the answer 7 (No) instead of 6.
    if ((style & 7) == 4) return (style & 256) ? 7 : 6;
    return 1;
}

void HeadlessBackend::doEvents() {
    ++doEventsCount_;
    if (onDoEvents) {
        // Run from a copy, so the hook may replace or clear onDoEvents while it runs.
        auto hook = onDoEvents;
        hook();
    }
    if (!actions_.empty()) {
        // Taken off the queue first: the action may pump events itself.
        auto action = std::move(actions_.front());
        actions_.pop_front();
        action();
    }
    now_ += perDoEvents;
}

float HeadlessBackend::timer() {
    // Only the reading wraps: with now_ at 86401 it returns 1.
    const double t = std::fmod(now_, 86400.0);
    now_ += perRead;
    return static_cast<float>(t);
}

void HeadlessBackend::end() { throw EndProgram{}; }

}  // namespace platform::headless
