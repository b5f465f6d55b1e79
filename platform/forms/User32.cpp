/*
 * Keeps one table from window handles to forms and looks the form up there when SetWindowPos is
 * called. The table holds bare pointers, so a form's handle must be forgotten before the form is
 * destroyed.
 */
#include "platform/forms/User32.h"

#include <unordered_map>

#include "platform/forms/Backend.h"
#include "platform/forms/Form.h"
#include "platform/forms/Runtime.h"

namespace platform {

namespace {
// One thread runs every window, so the table needs no lock.
std::unordered_map<long, Form*>& windows() {
    // Built on first use, so it is ready whenever the first window registers.
    static std::unordered_map<long, Form*> table;
    return table;
}
long nextHandle = 0x100;
}  // namespace

namespace user32 {
long registerWindow(Form& form) {
    // The first handle is 0x104, the next 0x108. Forgetting a window does not free its number, so
    // an old handle finds nothing.
    nextHandle += 4;
    windows()[nextHandle] = &form;
    return nextHandle;
}

void forgetWindow(long hwnd) { windows().erase(hwnd); }

Form* windowOf(long hwnd) {
    auto it = windows().find(hwnd);
    return it == windows().end() ? nullptr : it->second;
}
}  // namespace user32

std::int32_t SetWindowPos(std::int32_t hWnd, std::int32_t hWndInsertAfter, std::int32_t /*x*/, std::int32_t /*y*/,
                          std::int32_t /*cx*/, std::int32_t /*cy*/, std::int32_t wFlags) {
    Form* form = user32::windowOf(hWnd);
    if (form == nullptr) return 0;
    // Both flags are needed, 1 | 2 = 3. With only one of them the call still returns 1 but changes
    // nothing.
    if (hWndInsertAfter == HWND_TOPMOST && (wFlags & (SWP_NOMOVE | SWP_NOSIZE)) == (SWP_NOMOVE | SWP_NOSIZE)) {
        form->runtime().backend().setTopmost(*form);
    }
    return 1;
}

}  // namespace platform
