// Runs a piece of a test in a forked child, for what must not touch the test process itself: giving up
// root's privileges (so that a mode of 000 shuts a directory) or mounting in a private mount namespace.
// The body returns "" when all went well, else what went wrong; a body that cannot set itself up returns
// text starting with "skip:".
#pragma once

#include <functional>
#include <string>

namespace velmora::test {

class ChildProcess {
public:
    static std::string run(const std::function<std::string()>& body);
    // For a body: gives up root for the unprivileged user "nobody". False when that is not possible.
    static bool dropPrivileges();
};

}  // namespace velmora::test
