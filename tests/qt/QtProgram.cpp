/*
 * Builds the program on the Qt back end and wires the back end's hooks to the object's own answer
 * queue and end flag. googletest creates the shared QApplication before the first test runs, and
 * settle() brings the widgets up to date.
 */
#include "tests/qt/QtProgram.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>

namespace velmora::test {

namespace {
// One QApplication for the whole test program, on the offscreen platform unless told otherwise.
class QtApplication : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[9] = "qt_tests";
    // QApplication keeps using argc and argv, so both are members declared before app_ and outlive
    // it.
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// googletest takes ownership of the environment and deletes it.
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtApplication);
}  // namespace

QtProgram::QtProgram(bool startUp, std::string_view moreDrives)
    : fileSystem(tree.fileSystem(moreDrives)),
      runtime(backend, *fileSystem, launcher),
      application(runtime),
      program(application.program()) {
    backend.answer = [this](const platform::qt::QtBackend::Message& m) {
        if (!answers.empty()) {
            const int a = answers.front();
            answers.pop_front();
            return a;
        }
        // The low three bits name the buttons: 292 & 7 is 4, vbYesNo, and its 256 bit then picks
        // vbNo.
        if ((m.style & 7) == platform::vbYesNo)
            return (m.style & 256) != 0 ? platform::vbNo : platform::vbYes;
        return platform::vbOK;
    };
    backend.onEnd = [this] { ended = true; };
    if (!startUp) program.Splash.onLoad = nullptr;
}

void QtProgram::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    backend.flush();
}

}  // namespace velmora::test
