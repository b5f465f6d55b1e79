// A window of the form run time: one instance for the whole run, loaded from its design whenever
// it is shown or one of its controls is touched while it is not loaded, and destroyed with its
// controls by an unload, so that the next load starts again from the design.
// Subclasses reach their controls through control<T>(index), which loads the window first; they
// bind their event handlers in bindEvents(), which runs on every load before Load is raised.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/Design.h"
#include "platform/forms/Peer.h"

namespace platform {

class Runtime;

// Why a window closes, as QueryUnload is told.
enum UnloadMode : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };

class Form {
public:
    Form(Runtime& runtime, const FormDesign& design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Runtime& runtime() const { return runtime_; }
    const FormDesign& design() const { return design_; }
    const std::string& name() const { return design_.name; }
    bool isLoaded() const { return loaded_; }

    // Loads the window if it is not loaded; raises Load before returning.
    void load();
    // Modeless: loads if needed, makes the window visible and brings it to the front.
    void show();
    void hide();
    // Raises QueryUnload, then destroys the window unless the handler cancelled. A close requested
    // while the window is already closing does nothing. False when the window stays.
    bool unload(int mode = vbFormCode);

    // The outer rectangle in twips; reading or writing loads the window.
    double top();
    double left();
    double width();
    double height();
    void setTop(double top);
    void setLeft(double left);
    double clientWidth() const { return design_.clientWidth; }
    double clientHeight() const { return design_.clientHeight; }
    // What the frame, caption bar and menu bar add to the client size.
    double frameWidth() const;
    double frameHeight() const;

    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    const std::string& caption() const { return design_.caption; }
    long hWnd();

    // The user's close box (or the system's close): refused while the window is disabled.
    void userClose(int mode = vbFormControlMenu);

    std::function<void()> onLoad;
    std::function<void(int& cancel, int mode)> onQueryUnload;

    // The loaded controls in design order (empty while not loaded); does not load.
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* find(const std::string& name) const;
    // The controls directly inside `container` (nullptr: the window itself).
    std::vector<Control*> controlsIn(const Control* container) const;
    FormPeer* peer() const { return peer_.get(); }

protected:
    template <class T>
    T& control(std::size_t index) {
        load();
        return static_cast<T&>(*controls_.at(index));
    }
    virtual void bindEvents() {}

private:
    void build();
    void changed(FormChange change);

    Runtime& runtime_;
    const FormDesign& design_;
    std::vector<std::unique_ptr<Control>> controls_;
    // The controls of the last instance: freed at the next load, not while a handler of one of
    // them may still be running.
    std::vector<std::unique_ptr<Control>> retired_;
    std::unique_ptr<FormPeer> peer_;
    bool loaded_ = false;
    bool loading_ = false;
    bool closing_ = false;
    bool visible_ = false;
    bool enabled_ = true;
    double top_ = 0, left_ = 0;
    long hwnd_ = 0;
};

}  // namespace platform
