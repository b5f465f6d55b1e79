// A program launcher for tests: it starts nothing, keeps every command line it was given, and
// fails on request the way a missing program would.
#pragma once

#include <string>
#include <vector>

#include "platform/files/FileSystem.h"

namespace velmora::test {

class RecordingLauncher : public platform::files::ProgramLauncher {
public:
    struct Call {
        std::string commandLine;
        int windowStyle = 0;
    };

    // Every call, the failed ones included, in order.
    const std::vector<Call>& calls() const { return calls_; }
    // When set, each call is recorded and then fails with "File not found".
    bool fail = false;

    long shell(const std::string& commandLine, int windowStyle) override;

private:
    std::vector<Call> calls_;
};

}  // namespace velmora::test
