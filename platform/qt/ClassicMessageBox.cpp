/*
 * Builds a message box from a style number and turns the pressed button back into an answer
 * number. The constructor settles buttons, icon and default once; yesNo_ then tells the key and
 * close handlers whether the box may end without a button press.
 */
#include "platform/qt/ClassicMessageBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace platform::qt {

namespace {
QMessageBox::Icon iconFor(int style) {
    // The icon is a number in these three bits, not a set of flags: 48 is a case of its own, not
    // 16 and 32 together. Style 292 (4 + 32 + 256) gives 32, a question.
    switch (style & 0x70) {
        case 16:
            return QMessageBox::Critical;
        case 32:
            return QMessageBox::Question;
        case 48:
            return QMessageBox::Warning;
        case 64:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}
}  // namespace

ClassicMessageBox::ClassicMessageBox(const std::string& prompt, int style, const std::string& title)
    : yesNo_((style & 7) == 4) {
    setWindowTitle(QString::fromStdString(title));
    setText(QString::fromStdString(prompt));
    // Without this Qt guesses the format, and a prompt that looks like markup would be shown as
    // rich text.
    setTextFormat(Qt::PlainText);
    setIcon(iconFor(style));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Only exactly 256 in these two bits picks the second button; any other value leaves Yes as
    // the default.
    const bool second = (style & 0x300) == 256;
    if (yesNo_) {
        QPushButton* yes = addButton(QMessageBox::Yes);
        QPushButton* no = addButton(QMessageBox::No);
        setDefaultButton(second ? no : yes);
        setWindowFlag(Qt::WindowCloseButtonHint, false);
    } else {
        setDefaultButton(addButton(QMessageBox::Ok));
        setEscapeButton(QMessageBox::Ok);
    }
}

int ClassicMessageBox::answer() const {
    const StandardButton pressed = standardButton(clickedButton());
    if (pressed == QMessageBox::Yes) return 6;
    if (pressed == QMessageBox::No) return 7;
    // Whatever is neither Yes nor No counts as OK.
    return 1;
}

void ClassicMessageBox::keyPressEvent(QKeyEvent* event) {
    // Qt makes No the escape button of a Yes/No box; here Escape does nothing there.
    if (yesNo_ && event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void ClassicMessageBox::closeEvent(QCloseEvent* event) {
    // No button is clicked yet when the close comes from the window manager, so it is refused.
    // After Yes or No the close goes through.
    if (yesNo_ && clickedButton() == nullptr) {
        event->ignore();
        return;
    }
    QMessageBox::closeEvent(event);
}

}  // namespace platform::qt
