/*
 * Builds a window's controls from its design rows, tears them down again on unload and reports
 * state changes to the peer. Most accessors call load() first, which returns at once when the
 * window is loaded, so touching an unloaded window builds it. Loading creates the controls,
 * registers the handle, binds events, creates the peer and then raises onLoad. Unloading asks
 * onQueryUnload, drops the peer and handle, and parks the controls in retired_ until the next
 * build.
 */
#include "platform/forms/Form.h"

#include <map>

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/FileListBox.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Runtime.h"
#include "platform/forms/User32.h"

namespace platform {

namespace {
std::unique_ptr<Control> makeControl(Form& form, const ControlDesign& d, Control* container) {
    switch (d.kind) {
        case Kind::Label: return std::make_unique<Label>(form, d, container);
        case Kind::Frame: return std::make_unique<Frame>(form, d, container);
        case Kind::CheckBox: return std::make_unique<CheckBox>(form, d, container);
        case Kind::OptionButton: return std::make_unique<OptionButton>(form, d, container);
        case Kind::CommandButton: return std::make_unique<CommandButton>(form, d, container);
        case Kind::PictureBox: return std::make_unique<PictureBox>(form, d, container);
        case Kind::Image: return std::make_unique<Image>(form, d, container);
        case Kind::ListBox: return std::make_unique<ListBox>(form, d, container);
        case Kind::DriveListBox: return std::make_unique<DriveListBox>(form, d, container);
        case Kind::DirListBox: return std::make_unique<DirListBox>(form, d, container);
        case Kind::FileListBox: return std::make_unique<FileListBox>(form, d, container);
        case Kind::Menu: return std::make_unique<Menu>(form, d, container);
    }
    return nullptr;
}
}  // namespace

// The design is kept by reference, so it must outlive the window.
Form::Form(Runtime& runtime, const FormDesign& design) : runtime_(runtime), design_(design) {}

Form::~Form() {
    if (hwnd_ != 0) user32::forgetWindow(hwnd_);
    peer_.reset();
}

// Each load starts here from the design again: a window moved or disabled before its unload comes
// back at its design place and enabled.
void Form::build() {
    retired_.clear();
    std::map<std::string, Control*, std::less<>> byName;
    for (const ControlDesign& d : design_.controls) {
        Control* container = nullptr;
        if (!d.container.empty()) {
            // Only rows already built can be found, so a container's row must precede those of its
            // contents; an unknown name puts the control directly in the window.
            auto it = byName.find(d.container);
            if (it != byName.end()) container = it->second;
        }
        controls_.push_back(makeControl(*this, d, container));
        // The raw pointers stay good while controls_ grows, since the vector moves the owning
        // pointers and not the controls.
        byName[d.name] = controls_.back().get();
    }
    top_ = design_.top;
    left_ = design_.left;
    visible_ = false;
    enabled_ = true;
}

void Form::load() {
    if (loaded_ || loading_) return;
    loading_ = true;
    try {
        build();
        // Set before bindEvents(), whose control<T>() calls load() again: that nested call returns
        // at once and finds the controls in place.
        loaded_ = true;
        hwnd_ = user32::registerWindow(*this);
        bindEvents();
        peer_ = runtime_.backend().createPeer(*this);
    } catch (...) {
        loading_ = false;
        throw;
    }
    loading_ = false;
    // Runs with the window fully loaded, so a failure here reaches the caller but does not undo
    // the load.
    if (onLoad) {
        // The copy keeps the running function alive even if the handler assigns onLoad anew.
        auto handler = onLoad;
        handler();
    }
}

// Reports Shown even when the window is already visible.
void Form::show() {
    load();
    visible_ = true;
    changed(FormChange::Shown);
}

void Form::hide() {
    load();
    if (!visible_) return;
    visible_ = false;
    changed(FormChange::Hidden);
}

// An unload() called from within the QueryUnload handler finds closing_ set and returns false. The
// flag is cleared on a throw as well, otherwise the window could never close again.
bool Form::unload(int mode) {
    if (!loaded_) return true;
    if (closing_) return false;
    closing_ = true;
    int cancel = 0;
    try {
        if (onQueryUnload) {
            auto handler = onQueryUnload;
            handler(cancel, mode);
        }
    } catch (...) {
        closing_ = false;
        throw;
    }
    closing_ = false;
    if (cancel != 0) return false;
    visible_ = false;
    // The peer goes while the controls still exist.
    peer_.reset();
    user32::forgetWindow(hwnd_);
    hwnd_ = 0;
    loaded_ = false;
    // The controls are kept, not destroyed, because the unload may have been started by one of
    // their own handlers.
    retired_ = std::move(controls_);
    controls_.clear();
    return true;
}

double Form::frameWidth() const {
    return design_.border == BorderStyle::None ? 0.0 : 2 * FrameMetrics::kDialogBorder;
}

// A bordered window adds 90 twips of border and 270 of caption, 360 in all; a menu bar makes it
// 645. One visible top-level menu in the design is enough for the bar, hence the break.
double Form::frameHeight() const {
    if (design_.border == BorderStyle::None) return 0.0;
    double extra = 2 * FrameMetrics::kDialogBorder + FrameMetrics::kCaption;
    for (const ControlDesign& d : design_.controls) {
        if (d.kind == Kind::Menu && d.container.empty() && d.visible) {
            extra += FrameMetrics::kMenuBar;
            break;
        }
    }
    return extra;
}

double Form::top() {
    load();
    return top_;
}

double Form::left() {
    load();
    return left_;
}

double Form::width() {
    load();
    return design_.clientWidth + frameWidth();
}

double Form::height() {
    load();
    return design_.clientHeight + frameHeight();
}

void Form::setTop(double top) {
    load();
    top_ = top;
    changed(FormChange::Geometry);
}

void Form::setLeft(double left) {
    load();
    left_ = left;
    changed(FormChange::Geometry);
}

void Form::setEnabled(bool enabled) {
    load();
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    changed(FormChange::Enabled);
}

long Form::hWnd() {
    load();
    return hwnd_;
}

void Form::userClose(int mode) {
    if (!loaded_ || !enabled_) return;
    runtime_.dispatch([this, mode] { unload(mode); });
}

// Compares names exactly and returns the first match in design order, or nullptr while the window
// is not loaded.
Control* Form::find(const std::string& name) const {
    for (const auto& c : controls_) {
        if (c->name() == name) return c.get();
    }
    return nullptr;
}

// Menus are left out because their container is a parent menu, and a top-level menu's nullptr
// would pass for the window itself.
std::vector<Control*> Form::controlsIn(const Control* container) const {
    std::vector<Control*> inside;
    for (const auto& c : controls_) {
        if (c->container() == container && c->kind() != Kind::Menu) inside.push_back(c.get());
    }
    return inside;
}

// There is no peer until load() has created one, nor after an unload; changes made then are not
// reported.
void Form::changed(FormChange change) {
    if (peer_) peer_->formChanged(change);
}

}  // namespace platform
