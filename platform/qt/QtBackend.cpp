#include "platform/qt/QtBackend.h"

#include <unistd.h>

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTime>
#include <algorithm>
#include <cstdio>

#include "platform/Error.h"
#include "platform/forms/Form.h"
#include "platform/forms/Runtime.h"
#include "platform/qt/ClassicLook.h"
#include "platform/qt/ClassicMessageBox.h"
#include "platform/qt/FontTable.h"
#include "platform/qt/InputGate.h"
#include "platform/qt/QtFormPeer.h"

namespace platform::qt {

namespace {
// What the most pending events may take in one pump before the caller gets control back.
constexpr int kPumpMs = 100;
// A loop that hands over to the events thousands of times a second (the search does at every directory)
// gets a pump at most this often: each costs a look at every event source, and nothing waits longer than
// this for its turn.
constexpr auto kPumpEvery = std::chrono::milliseconds(1);
}  // namespace

QtBackend::QtBackend() : gate_(std::make_unique<InputGate>()) {
    FontTable::install();
    ClassicLook::apply();
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(gate_.get());
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    wake_.setInterval(1);
}

QtBackend::~QtBackend() {
    qApp->removeEventFilter(gate_.get());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (waitCursor_) QGuiApplication::restoreOverrideCursor();
}

std::unique_ptr<FormPeer> QtBackend::createPeer(Form& form) {
    return std::make_unique<QtFormPeer>(*this, form);
}

void QtBackend::attach(QtFormPeer& peer) {
    peers_.push_back(&peer);
}

void QtBackend::detach(QtFormPeer& peer) {
    std::erase(peers_, &peer);
}

FormWindow* QtBackend::window(const Form& form) const {
    for (QtFormPeer* peer : peers_)
        if (&peer->form() == &form) return peer->window();
    return nullptr;
}

void QtBackend::flush() {
    for (QtFormPeer* peer : peers_) peer->flush();
}

int QtBackend::messageBox(const std::string& prompt, int style, const std::string& title) {
    messages_.push_back(Message{prompt, style, title});
    if (answer) return answer(messages_.back());
    ClassicMessageBox box(prompt, style, title);
    if (onMessageBoxShown) {
        auto hook = onMessageBoxShown;
        QTimer::singleShot(0, &box, [hook, &box] { hook(box); });
    }
    box.exec();
    return box.answer();
}

void QtBackend::doEvents() {
    const bool polling = clockRead_;
    clockRead_ = false;
    if (polling) {
        // Returns at once when something is pending; else sleeps until input or the wake-up.
        wake_.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    } else if (std::chrono::steady_clock::now() - lastPump_ < kPumpEvery) {
        return;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, kPumpMs);
    lastPump_ = std::chrono::steady_clock::now();
}

double QtBackend::screenWidth() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (screen != nullptr ? screen->size().width() : 800) * kTwipsPerPixel;
}

double QtBackend::screenHeight() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (screen != nullptr ? screen->size().height() : 600) * kTwipsPerPixel;
}

void QtBackend::mousePointerChanged(int pointer) {
    const bool wait = pointer == vbHourglass;
    if (wait == waitCursor_) return;
    waitCursor_ = wait;
    if (wait) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

float QtBackend::timer() {
    clockRead_ = true;
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
}

void QtBackend::setTopmost(Form& form) {
    for (QtFormPeer* peer : peers_)
        if (&peer->form() == &form) peer->setTopmost();
}

void QtBackend::end() {
    for (QtFormPeer* peer : peers_)
        if (FormWindow* w = peer->window()) w->hide();
    if (onEnd) {
        onEnd();
        throw EndProgram{};
    }
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(0);
}

}  // namespace platform::qt
