// Turns what a failed system call left in errno into the run time's Error, so that every service of
// this folder fails with the same numbers for the same causes. Nothing here calls the system.
#pragma once

#include <string>
#include <string_view>

#include "platform/Error.h"

namespace platform::files {

class SystemError {
public:
    // What the failed call was after: a missing directory and a missing file have different numbers.
    enum class Target { directory, file };

    // The run-time error number for `err` (an errno value).
    static int number(int err, Target target) noexcept;
    // The message of a run-time error number, as the run time words it ("File not found").
    static std::string text(int number);
    // The Error for run-time number `number` about `dosPath`.
    static Error make(int number, std::string_view dosPath);
    // The Error for a failed call that left `err`, about `dosPath`.
    static Error fromErrno(int err, Target target, std::string_view dosPath);
};

}  // namespace platform::files
