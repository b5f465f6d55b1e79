#include "platform/qt/Deliver.h"

#include "platform/forms/Runtime.h"

namespace platform::qt {

void deliver(Runtime& runtime, const std::function<void()>& input) {
    try {
        runtime.dispatch(input);
    } catch (...) {
        // Only a test's end of the program gets here; the real end never returns.
    }
}

}  // namespace platform::qt
