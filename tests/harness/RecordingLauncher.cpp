/*
 * Stores each call before failing or returning, so the result counts failures too: a success after
 * one failure returns 2.
 */
#include "tests/harness/RecordingLauncher.h"

#include "platform/Error.h"

namespace velmora::test {

long RecordingLauncher::shell(const std::string& commandLine, int windowStyle) {
    calls_.push_back(Call{commandLine, windowStyle});
    if (fail) throw platform::Error(platform::kFileNotFound, "File not found");
    return static_cast<long>(calls_.size());
}

}  // namespace velmora::test
