/*
 * Maps errno values to run-time error numbers and those numbers to message texts, and builds an
 * Error from the two. fromErrno() runs the whole chain: number() picks the number, then make()
 * gets its wording from text() and adds the path. No state is kept and errno itself is not read
 * here; the caller hands its value in.
 */
#include "platform/files/SystemError.h"

#include <cerrno>

namespace platform::files {

int SystemError::number(int err, Target target) noexcept {
    switch (err) {
        case ENOENT:
        case ENAMETOOLONG:
        case EISDIR:
            // Only these three causes depend on the target: ENOENT gives kFileNotFound for a file
            // but kPathNotFound for a directory.
            return target == Target::file ? kFileNotFound : kPathNotFound;
        case ENOTDIR:
        case ELOOP:  // a symbolic link where a plain directory of the drive was expected
        case EXDEV:  // the path leaves the drive's file system
            return kPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return kPermissionDenied;
        case ENOMEDIUM:
            return kDiskNotReady;
        case ENXIO:
        case ENODEV:
        case ESTALE:
        case ENOTCONN:
        case EHOSTDOWN:
            return kDeviceUnavailable;
        case ENOSPC:
        case EDQUOT:
            return kDiskFull;
        case ENOMEM:
            return kOutOfMemory;
        // Zero lands here too and is not taken as success, so call this only once a call has
        // failed.
        default:  // EBUSY, ETXTBSY, EIO, EMFILE...: the entry is there but cannot be used now
            return kPathFileAccessError;
    }
}

std::string SystemError::text(int number) {
    switch (number) {
        case kOverflow:
            return "Overflow";
        case kOutOfMemory:
            return "Out of memory";
        case kSubscriptOutOfRange:
            return "Subscript out of range";
        case kFileNotFound:
            return "File not found";
        case kFileAlreadyOpen:
            return "File already open";
        case kDiskFull:
            return "Disk full";
        case kDeviceUnavailable:
            return "Device unavailable";
        case kPermissionDenied:
            return "Permission denied";
        case kDiskNotReady:
            return "Disk not ready";
        case kPathFileAccessError:
            return "Path/File access error";
        case kPathNotFound:
            return "Path not found";
        case kInvalidPropertyValue:
            return "Invalid property value";
        case kFormNotLoaded:
            return "Form not loaded";
        // A number without a case still gets a message, made from its digits.
        default:
            return "Error " + std::to_string(number);
    }
}

Error SystemError::make(int number, std::string_view dosPath) {
    std::string message = text(number);
    // With a path the message reads like "File not found: C:\A.TXT"; with an empty one the wording
    // stands alone, without a dangling colon.
    if (!dosPath.empty()) {
        message.append(": ").append(dosPath);
    }
    return Error(number, std::move(message));
}

Error SystemError::fromErrno(int err, Target target, std::string_view dosPath) {
    return make(number(err, target), dosPath);
}

}  // namespace platform::files
