// A back end without a display, for tests and scripted runs: a scripted user whose actions the
// event pump runs, message boxes answered by a responder and recorded, a clock that only the test
// moves, a screen of a set size, and End as an exception that only the harness catches.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/Backend.h"

namespace platform::headless {

struct MessageBoxCall {
    std::string prompt;
    int style = 0;
    std::string title;
};

class HeadlessBackend : public Backend {
public:
    // The scripted user: each DoEvents runs the next queued action, in order.
    void queue(std::function<void()> action);
    std::size_t pendingActions() const { return actions_.size(); }

    // Answers each message box; the default presses OK on an OK box and the default button on a
    // Yes/No box.
    std::function<int(const MessageBoxCall&)> responder;
    // Answers for the next message boxes, in order, before the responder is asked.
    void answer(std::vector<int> answers);
    const std::vector<MessageBoxCall>& messages() const { return messages_; }
    void clearMessages() { messages_.clear(); }

    // The clock, in seconds since midnight (it wraps at 86400). `perRead` is added after every
    // read, `perDoEvents` after every DoEvents.
    void setTime(double seconds) { now_ = seconds; }
    double time() const { return now_; }
    void advance(double seconds) { now_ += seconds; }
    double perRead = 0.0;
    double perDoEvents = 0.0;

    void setScreen(double widthTwips, double heightTwips) {
        screenWidth_ = widthTwips;
        screenHeight_ = heightTwips;
    }
    const std::vector<int>& pointerHistory() const { return pointers_; }
    int doEventsCount() const { return doEventsCount_; }
    // Called at the start of every DoEvents, before the queued action.
    std::function<void()> onDoEvents;
    const std::vector<Form*>& topmost() const { return topmost_; }

    std::unique_ptr<FormPeer> createPeer(Form& form) override;
    int messageBox(const std::string& prompt, int style, const std::string& title) override;
    void doEvents() override;
    double screenWidth() const override { return screenWidth_; }
    double screenHeight() const override { return screenHeight_; }
    void mousePointerChanged(int pointer) override { pointers_.push_back(pointer); }
    float timer() override;
    void setTopmost(Form& form) override { topmost_.push_back(&form); }
    [[noreturn]] void end() override;

private:
    std::deque<std::function<void()>> actions_;
    std::deque<int> answers_;
    std::vector<MessageBoxCall> messages_;
    double now_ = 12 * 3600.0;
    double screenWidth_ = 800 * 15.0;
    double screenHeight_ = 600 * 15.0;
    std::vector<int> pointers_;
    std::vector<Form*> topmost_;
    int doEventsCount_ = 0;
};

}  // namespace platform::headless
