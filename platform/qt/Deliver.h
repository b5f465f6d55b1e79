// Hands a person's input to the model from inside Qt's event loop. The model's entry points apply
// the run time's rules and show failures in a message box; whatever still escapes (the end of the
// program in a test back end) stops here, since no exception may unwind through Qt.
#pragma once

#include <functional>

namespace platform {
class Runtime;
}

namespace platform::qt {

void deliver(Runtime& runtime, const std::function<void()>& input);

}  // namespace platform::qt
