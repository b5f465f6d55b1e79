/*
 * Builds a window of fixed size from a form's design and passes close requests to the form. The
 * client area sits below the menu bar, if there is one. The order matters for menus: addMenuBar,
 * then the items, then fixSize again, because the bar's height depends on its items.
 */
#include "platform/qt/FormWindow.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "platform/forms/Form.h"
#include "platform/qt/Background.h"
#include "platform/qt/ClientArea.h"
#include "platform/qt/ControlView.h"
#include "platform/qt/Deliver.h"
#include "platform/qt/Pictures.h"

namespace platform::qt {

namespace {
Qt::WindowFlags flagsFor(const FormDesign& d) {
    // A borderless window that stays out of the taskbar takes the splash screen type; the frame is
    // removed in both cases.
    if (d.border == BorderStyle::None)
        return (d.showInTaskbar ? Qt::Window : Qt::SplashScreen) | Qt::FramelessWindowHint;
    // A dialog-type window is left out of the taskbar.
    Qt::WindowFlags flags =
        (d.showInTaskbar ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // CustomizeWindowHint switches off Qt's default title bar buttons, so each one appears only
    // when the design asks for it.
    if (d.controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (d.minButton) flags |= Qt::WindowMinimizeButtonHint;
    if (d.maxButton) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}
}  // namespace

// The client area is a child of this window, so Qt deletes it together with the window.
FormWindow::FormWindow(Form& form)
    : QWidget(nullptr, flagsFor(form.design())),
      form_(&form),
      client_(new ClientArea(Pictures::load(form.design().picture), this)) {
    const FormDesign& d = form.design();
    setObjectName(QString::fromStdString(d.name));
    setWindowTitle(QString::fromStdString(d.caption));
    if (!d.icon.empty()) setWindowIcon(Pictures::icon(d.icon));
    Background::apply(*client_, d.backColor, false);
    client_->setFixedSize(ControlView::px(d.clientWidth), ControlView::px(d.clientHeight));
    // There is no menu bar yet, so for now this is the client size alone.
    fixSize();
}

bool FormWindow::takesInput() const {
    return form_ != nullptr && form_->isLoaded() && form_->enabled();
}

QMenuBar& FormWindow::addMenuBar() {
    // A second call returns the same bar.
    if (menuBar_ == nullptr) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);  // in the window, as the design draws it
    }
    return *menuBar_;
}

void FormWindow::fixSize() {
    // The height is asked for at the client's width, since a narrow bar can wrap onto more rows.
    // With a bar of 20 and a client 300 high, the client moves to y = 20 and the window is 320
    // high.
    const int bar = menuBar_ == nullptr ? 0 : menuBar_->heightForWidth(client_->width());
    if (menuBar_ != nullptr) menuBar_->setGeometry(0, 0, client_->width(), bar);
    client_->move(0, bar);
    setFixedSize(client_->width(), bar + client_->height());
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides, also when the window manager asks a disabled window to close.
    event->ignore();
    if (form_ == nullptr) return;
    // Held in a local reference because detach may set form_ to null while userClose is still
    // running.
    Form& form = *form_;
    deliver(form.runtime(), [&form] { form.userClose(); });
}

}  // namespace platform::qt
