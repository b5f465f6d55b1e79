// The Qt side of one loaded window: its FormWindow and a view for every control, built from the
// design at load and kept in step with the model. Changes that come in bursts (captions, list
// entries, selections) are coalesced and rendered on the next turn of the event loop a frame later,
// so that a search that renames the directory line once per directory is not held up by repaints.
// When the window unloads the peer goes: the views forget their controls at once, the widgets are
// hidden and Qt deletes them later, since this can happen inside one of their own signals.
#pragma once

#include <QPointer>
#include <QTimer>
#include <unordered_map>

#include "platform/forms/Form.h"
#include "platform/forms/Peer.h"
#include "platform/qt/FormWindow.h"

namespace platform::qt {

class ControlView;
class QtBackend;

class QtFormPeer : public FormPeer {
public:
    QtFormPeer(QtBackend& backend, Form& form);
    ~QtFormPeer() override;

    void formChanged(FormChange change) override;
    void controlChanged(Control& control, ControlChange change) override;

    Form& form() const { return form_; }
    FormWindow* window() const { return window_; }
    // Renders every coalesced change now.
    void flush();
    // Keeps the window above every window that is not itself topmost.
    void setTopmost();

private:
    void build();
    void buildMenus();
    void setFocusOrder();
    void focusFirst();
    void place();
    ControlView* viewOf(const Control& control) const;

    QtBackend& backend_;
    Form& form_;
    QPointer<FormWindow> window_;
    std::unordered_map<const Control*, ControlView*> views_;  // owned by the widget tree
    std::vector<ControlView*> order_;                         // design order
    std::vector<QWidget*> focusChain_;                        // the focus order
    std::unordered_map<ControlView*, unsigned> pending_;
    QTimer coalesce_;
};

}  // namespace platform::qt
