// A modal message box as a style number names it: the buttons (0 OK, 4 Yes and No), the icon (16
// critical, 32 question, 48 exclamation, 64 information) and the default button (256: the second).
// Escape and the close box answer OK on an OK box and do nothing on a Yes/No box, which has no
// way out but its two buttons. It stays above every window, the topmost splash included.
#pragma once

#include <QMessageBox>
#include <string>

namespace platform::qt {

class ClassicMessageBox : public QMessageBox {
public:
    ClassicMessageBox(const std::string& prompt, int style, const std::string& title);
    // 1 OK, 6 Yes, 7 No.
    int answer() const;
    bool yesNo() const { return yesNo_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool yesNo_;
};

}  // namespace platform::qt
