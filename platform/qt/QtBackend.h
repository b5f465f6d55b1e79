// The back end the program runs on: every loaded window is a Qt widget window (QtFormPeer),
// message boxes are ClassicMessageBox, the event pump is Qt's, the screen is the primary screen,
// and End hides every window and ends the process at once, without going through Qt's quit.
// Needs a QApplication; it sets the classic look and the font stand-ins before any widget exists.
// For tests it can answer message boxes without showing them, and turn End into EndProgram.
#pragma once

#include <chrono>

#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Backend.h"

class QMessageBox;

namespace platform::qt {

class FormWindow;
class InputGate;
class QtFormPeer;

class QtBackend : public Backend {
public:
    QtBackend();
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    std::unique_ptr<FormPeer> createPeer(Form& form) override;
    int messageBox(const std::string& prompt, int style, const std::string& title) override;
    // Runs every pending event. Called in a loop that polls the clock (a wait), it sleeps until the
    // next event or a millisecond when nothing is pending, instead of spinning.
    void doEvents() override;
    double screenWidth() const override;
    double screenHeight() const override;
    void mousePointerChanged(int pointer) override;
    float timer() override;
    void setTopmost(Form& form) override;
    [[noreturn]] void end() override;

    // The window of a loaded form; nullptr when it is not loaded.
    FormWindow* window(const Form& form) const;
    // Renders every coalesced change of every window now.
    void flush();

    // What tests see of message boxes: each one asked for, in order.
    struct Message {
        std::string prompt;
        int style = 0;
        std::string title;
    };
    const std::vector<Message>& messages() const { return messages_; }
    // When set, answers each message box instead of showing it.
    std::function<int(const Message&)> answer;
    // When set (and `answer` is not), runs once the real box is up, inside its modal loop.
    std::function<void(QMessageBox&)> onMessageBoxShown;
    // When set, End calls it and throws EndProgram instead of ending the process.
    std::function<void()> onEnd;

    void attach(QtFormPeer& peer);
    void detach(QtFormPeer& peer);

private:
    std::vector<QtFormPeer*> peers_;
    std::vector<Message> messages_;
    std::unique_ptr<InputGate> gate_;
    QTimer wake_;
    bool clockRead_ = false;
    std::chrono::steady_clock::time_point lastPump_;
    bool waitCursor_ = false;
};

}  // namespace platform::qt
