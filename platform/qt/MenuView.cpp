/*
 * Builds one QAction per menu entry and keeps its text, enabled state and visibility in step with
 * the control. The action is all that the menu bar or a parent menu needs to show the entry.
 */
#include "platform/qt/MenuView.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace platform::qt {

MenuView::MenuView(Menu& menu, bool submenu, QWidget* parent) : QObject(parent), ControlView(menu) {
    if (submenu) {
        menu_ = new QMenu(parent);
        // The submenu's own action stands for its title, so sync treats both cases alike.
        action_ = menu_->menuAction();
    } else {
        action_ = new QAction(parent);
        action_->setSeparator(menu.isSeparator());
        connect(action_, &QAction::triggered, this, [this] { input<Menu>([](Menu& m) { m.userClick(); }); });
    }
    action_->setObjectName(QString::fromStdString(menu.name()));
    if (menu_ != nullptr) menu_->setObjectName(QString::fromStdString(menu.name()));
}

void MenuView::sync(ControlChange change) {
    if (control() == nullptr) return;
    const Control& c = *control();
    switch (change) {
        case ControlChange::Caption:
            // A separator with text can be drawn as a section heading, so its caption stays out of
            // the action.
            if (!action_->isSeparator()) action_->setText(QString::fromStdString(c.caption()));
            break;
        case ControlChange::Enabled:
            action_->setEnabled(c.enabled());
            break;
        case ControlChange::Visible:
            action_->setVisible(c.visible());
            break;
        default:
            break;
    }
}

}  // namespace platform::qt
