// A menu or menu item of a window's menu bar, as a Qt action: "&" marks the access key, "-" is a
// separator. A menu that holds items opens a Qt menu; an item's trigger goes to its userClick.
#pragma once

#include <QObject>

#include "platform/forms/Menu.h"
#include "platform/qt/ControlView.h"

class QAction;
class QMenu;
class QWidget;

namespace platform::qt {

class MenuView : public QObject, public ControlView {
public:
    // `submenu` when the menu holds items; `parent` owns the view.
    MenuView(Menu& menu, bool submenu, QWidget* parent);
    QWidget* widget() override { return nullptr; }
    void sync(ControlChange change) override;

    QAction* action() const { return action_; }
    QMenu* menu() const { return menu_; }

private:
    QAction* action_;
    QMenu* menu_ = nullptr;
};

}  // namespace platform::qt
