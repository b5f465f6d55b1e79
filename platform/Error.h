// Failures of the run time and its services, and the two ways code lives with them.
// A failing operation throws Error; nothing else in the program signals failure.
#pragma once

#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

// Run-time error numbers the services use.
enum ErrorNumber : int {
    kOverflow = 6,
    kOutOfMemory = 7,
    kSubscriptOutOfRange = 9,
    kFileNotFound = 53,
    kFileAlreadyOpen = 55,
    kDiskFull = 61,
    kDeviceUnavailable = 68,
    kPermissionDenied = 70,
    kDiskNotReady = 71,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
    kInvalidPropertyValue = 380,
    kFormNotLoaded = 364,
};

class Error : public std::runtime_error {
public:
    Error(int number, std::string message) : std::runtime_error(std::move(message)), number_(number) {}
    int number() const noexcept { return number_; }

private:
    int number_;
};

// Thrown by End in a back end that cannot end the process (tests). Not derived from
// std::exception so that no handler meant for failures swallows it.
struct EndProgram {};

// The skip-on-error mode: runs one step; a failing step is abandoned and the caller goes on.
// Running out of memory is a run-time error like any other (error 7), so it is passed over too.
template <class Step>
void skipOnError(Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const Error&) {
    } catch (const std::bad_alloc&) {
    }
}

}  // namespace platform
