// The top-level window of a loaded form: its frame (caption bar and buttons as the design names
// them, never resizable), its menu bar and its client area. Closing it from the title bar asks
// the form, which refuses while it is disabled; Qt never closes it on its own.
// Once its form has unloaded, the window only waits for Qt to delete it.
#pragma once

#include <QWidget>

class QMenuBar;

namespace platform {
class Form;
}

namespace platform::qt {

class ClientArea;

class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(Form& form);

    Form* form() const { return form_; }
    void detach() { form_ = nullptr; }
    // Loaded and enabled: a disabled window takes no input by its controls, menus or close box.
    bool takesInput() const;

    ClientArea& client() const { return *client_; }
    // nullptr when the design has no menu bar.
    QMenuBar* menuBar() const { return menuBar_; }
    // Builds the menu bar; its items are added by the caller.
    QMenuBar& addMenuBar();
    // Fixes the window's size at the client size plus the menu bar.
    void fixSize();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Form* form_;
    ClientArea* client_;
    QMenuBar* menuBar_ = nullptr;
};

}  // namespace platform::qt
