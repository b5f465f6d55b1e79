// The window-manager call the program makes of its own, in the signature the system library
// declares, and the table of window handles it needs to find the window again.
#pragma once

#include <cstdint>

namespace platform {

class Form;

constexpr std::int32_t HWND_TOPMOST = -1;
constexpr std::int32_t SWP_NOSIZE = 1;
constexpr std::int32_t SWP_NOMOVE = 2;

// Only HWND_TOPMOST with no move and no size has an effect here: the window stays above every
// window that is not topmost itself. Returns 0 for an unknown handle, else 1.
std::int32_t SetWindowPos(std::int32_t hWnd, std::int32_t hWndInsertAfter, std::int32_t x, std::int32_t y,
                          std::int32_t cx, std::int32_t cy, std::int32_t wFlags);

namespace user32 {
long registerWindow(Form& form);
void forgetWindow(long hwnd);
Form* windowOf(long hwnd);
}  // namespace user32

}  // namespace platform
