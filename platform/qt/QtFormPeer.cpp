/*
 * Builds the window of one form with a view per control, and carries the form's and controls'
 * changes to them. Two tables hold the views: views_ finds one by its control, order_ keeps the
 * order of building. Most changes reach the view at once, but captions, entries and selections
 * collect in pending_ until the timer, a show or the back end calls flush. The window owns the
 * widgets, and the destructor detaches every view before the window goes.
 */
#include "platform/qt/QtFormPeer.h"

#include <QMenuBar>
#include <QWindow>
#include <algorithm>

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/qt/ClientArea.h"
#include "platform/qt/CommandButtonView.h"
#include "platform/qt/DriveListView.h"
#include "platform/qt/FrameView.h"
#include "platform/qt/LabelView.h"
#include "platform/qt/ListBoxView.h"
#include "platform/qt/MenuView.h"
#include "platform/qt/PathListView.h"
#include "platform/qt/PictureView.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/ToggleView.h"

namespace platform::qt {

namespace {
// About one frame: captions and lists render at most this often.
constexpr int kCoalesceMs = 16;

// One bit per kind of change, so repeated changes merge: value 3 gives 8, and setting it twice is
// still 8. The enumerators must stay below the width of unsigned.
unsigned bit(ControlChange change) {
    return 1u << static_cast<unsigned>(change);
}

bool coalesced(ControlChange change) {
    return change == ControlChange::Caption || change == ControlChange::Items ||
           change == ControlChange::Selection;
}

// The parent widget owns the new view, which is why a plain pointer is returned. The kind must
// match the control's real type, as the casts are unchecked. Menus give null because buildMenus
// makes their views.
ControlView* makeView(Control& c, QWidget* parent) {
    switch (c.kind()) {
        case Kind::Label:
            return new LabelView(static_cast<Label&>(c), parent);
        case Kind::Frame:
            return new FrameView(static_cast<Frame&>(c), parent);
        case Kind::CheckBox:
            return new CheckBoxView(static_cast<CheckBox&>(c), parent);
        case Kind::OptionButton:
            return new OptionButtonView(static_cast<OptionButton&>(c), parent);
        case Kind::CommandButton:
            return new CommandButtonView(static_cast<CommandButton&>(c), parent);
        case Kind::PictureBox:
        case Kind::Image:
            return new PictureView(c, parent);
        case Kind::ListBox:
            return new ListBoxView(static_cast<ListBox&>(c), parent);
        case Kind::DriveListBox:
            return new DriveListView(static_cast<DriveListBox&>(c), parent);
        case Kind::DirListBox:
        case Kind::FileListBox:
            return new PathListView(c, parent);
        case Kind::Menu:
            return nullptr;
    }
    return nullptr;
}
}  // namespace

QtFormPeer::QtFormPeer(QtBackend& backend, Form& form) : backend_(backend), form_(form) {
    coalesce_.setSingleShot(true);
    coalesce_.setInterval(kCoalesceMs);
    QObject::connect(&coalesce_, &QTimer::timeout, [this] {
        try {
            flush();
        } catch (...) {
            // Nothing may unwind into Qt's loop; a view that cannot render keeps its last picture.
        }
    });
    build();
    // Attached only once built, so the back end's window and flush never meet a half-made peer.
    backend_.attach(*this);
}

QtFormPeer::~QtFormPeer() {
    backend_.detach(*this);
    coalesce_.stop();
    // The widgets outlive this destructor because the window is deleted later, so each view must
    // let go of its control first. Deleting the window right here could destroy a widget whose
    // event handler is still running.
    for (ControlView* view : order_) view->detach();
    if (window_) {
        window_->detach();
        window_->hide();
        window_->deleteLater();
    }
}

void QtFormPeer::build() {
    window_ = new FormWindow(form_);
    buildMenus();
    for (const auto& c : form_.controls()) {
        if (c->kind() == Kind::Menu) continue;
        QWidget* parent = &window_->client();
        if (c->container() != nullptr) {
            // Only views already built are found, so a container has to come before its contents
            // in the form's controls; otherwise the control lands directly in the client area.
            if (ControlView* frame = viewOf(*c->container()); frame != nullptr && frame->widget() != nullptr)
                parent = frame->widget();
        }
        ControlView* view = makeView(*c, parent);
        if (view == nullptr) continue;
        views_[c.get()] = view;
        order_.push_back(view);
    }
    // Menus are in order_ too, so this first sync also fills in their captions, before the
    // window's size is fixed.
    for (ControlView* view : order_) view->syncAll();
    window_->fixSize();  // the menu bar's height is known once its captions are
    setFocusOrder();
    place();
}

void QtFormPeer::buildMenus() {
    const auto& controls = form_.controls();
    auto holdsItems = [&controls](const Control* menu) {
        return std::any_of(controls.begin(), controls.end(),
                           [menu](const auto& c) { return c->container() == menu; });
    };
    for (const auto& c : controls) {
        if (c->kind() != Kind::Menu) continue;
        auto& menu = static_cast<Menu&>(*c);
        const bool top = menu.container() == nullptr;
        // A top-level menu opens a Qt menu even when it is empty; a lower one does so only if it
        // holds items, and is a plain item otherwise.
        auto* view = new MenuView(menu, top || holdsItems(&menu), window_);
        if (top) {
            // Registering each view at the end of its turn lets later items find their parent, so
            // menus too must precede their items. The container of a menu must itself be a menu,
            // since the cast is unchecked.
            window_->addMenuBar().addAction(view->action());
        } else if (auto* parent = static_cast<MenuView*>(viewOf(*menu.container()));
                   parent && parent->menu()) {
            parent->menu()->addAction(view->action());
        }
        views_[c.get()] = view;
        order_.push_back(view);
    }
}

// The design's tabIndex overrules the focus policy a view chose for itself: a negative one takes
// the view out of the focus order, and any other makes sure it can take the focus.
void QtFormPeer::setFocusOrder() {
    std::vector<std::pair<int, QWidget*>> chain;
    for (ControlView* view : order_) {
        QWidget* w = view->widget();
        if (w == nullptr) continue;
        const int index = view->control()->design().tabIndex;
        if (index < 0) {
            w->setFocusPolicy(Qt::NoFocus);
        } else {
            if (w->focusPolicy() == Qt::NoFocus) w->setFocusPolicy(Qt::StrongFocus);
            chain.emplace_back(index, w);
        }
    }
    // Views with equal indices keep their building order: indices 2, 0, 2 give the second view,
    // then the first, then the third.
    std::stable_sort(chain.begin(), chain.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& link : chain) focusChain_.push_back(link.second);
    // Qt links two widgets at a time, so A, B, C needs A to B and then B to C, in that order.
    for (std::size_t i = 1; i < focusChain_.size(); ++i)
        QWidget::setTabOrder(focusChain_[i - 1], focusChain_[i]);
}

void QtFormPeer::focusFirst() {
    // A window shown again keeps its focus where it was, as long as that widget can still use it.
    if (QWidget* current = window_->focusWidget();
        current != nullptr && current->isVisible() && current->isEnabled())
        return;
    for (QWidget* w : focusChain_) {
        // Asked relative to the window, so a control inside a hidden or disabled frame is passed
        // over as well.
        if (w->isVisibleTo(window_) && w->isEnabledTo(window_)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void QtFormPeer::place() {
    window_->move(ControlView::px(form_.left()), ControlView::px(form_.top()));
}

ControlView* QtFormPeer::viewOf(const Control& control) const {
    auto it = views_.find(&control);
    return it == views_.end() ? nullptr : it->second;
}

void QtFormPeer::formChanged(FormChange change) {
    if (!window_) return;
    switch (change) {
        case FormChange::Shown:
            // Pending captions are rendered before the window appears. Lists that are still hidden
            // only note that they are stale here, and catch up in their own show event.
            flush();
            window_->show();
            window_->raise();
            window_->activateWindow();
            focusFirst();
            break;
        case FormChange::Hidden:
            window_->hide();
            break;
        case FormChange::Geometry:
            place();
            break;
        case FormChange::Caption:
            window_->setWindowTitle(QString::fromStdString(form_.caption()));
            break;
        case FormChange::Enabled:
            break;  // InputGate reads the form's flag as each input comes
    }
}

void QtFormPeer::controlChanged(Control& control, ControlChange change) {
    ControlView* view = viewOf(control);
    if (view == nullptr) return;
    // An immediate change can overtake a waiting one: a new font reaches the view before a caption
    // set just ahead of it.
    if (!coalesced(change)) {
        view->sync(change);
        return;
    }
    pending_[view] |= bit(change);
    // A running timer is not restarted, or a steady stream of changes would put off rendering for
    // good. Changes at 0, 5 and 10 ms share one flush due at about 16 ms.
    if (!coalesce_.isActive()) coalesce_.start();
}

void QtFormPeer::flush() {
    coalesce_.stop();
    // The batch is taken out first, so a change reported during a sync goes into a fresh pending_
    // and starts the timer again instead of altering the map being read.
    auto pending = std::move(pending_);
    pending_.clear();
    for (ControlView* view : order_) {
        auto it = pending.find(view);
        if (it == pending.end()) continue;
        // Entries go before the selection, because the selected rows refer to them.
        for (ControlChange change : {ControlChange::Items, ControlChange::Selection, ControlChange::Caption})
            if ((it->second & bit(change)) != 0) view->sync(change);
    }
}

void QtFormPeer::setTopmost() {
    if (!window_) return;
    // A widget has no native window until Qt creates one; before that, or while hidden, the flag
    // is set on the widget and holds for its next show.
    if (QWindow* handle = window_->windowHandle(); handle != nullptr && window_->isVisible()) {
        // setWindowFlag on a shown widget would hide it.
        handle->setFlag(Qt::WindowStaysOnTopHint, true);
    } else {
        window_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
}

}  // namespace platform::qt
