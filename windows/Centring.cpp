/*
 * Halves the screen space a form leaves over: 12000 wide minus 6750 gives left 2625.
 */
#include "windows/Centring.h"

#include "platform/forms/Runtime.h"

namespace windows {

void CentreOnScreen(platform::Form& form) {
    platform::Runtime& rt = form.runtime();
    form.setTop((rt.screenHeight() - form.height()) / 2);
    form.setLeft((rt.screenWidth() - form.width()) / 2);
}

}  // namespace windows
