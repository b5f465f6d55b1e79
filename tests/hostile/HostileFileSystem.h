// The real file services of a temporary tree, behind the fault injection, with a hook that runs just
// before a call reaches the disk. A test changes the tree there at exactly the moment the program
// looks at it (a directory that vanishes as the walk comes to it), or makes the call fail in a way no
// disk does (std::bad_alloc). The hook sees the call's DOS path; it is not run for calls that only
// resolve names.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/files/FaultInjectingFileSystem.h"

namespace velmora::test {

class HostileFileSystem : public platform::files::FaultInjectingFileSystem {
public:
    using FaultInjectingFileSystem::FaultInjectingFileSystem;

    std::function<void(Operation, const std::string& dosPath)> before;

    std::shared_ptr<const platform::files::Listing> readDirectory(const std::string& dosPath) override;
    std::int64_t fileLen(const std::string& dosPath) override;
    void setAttrNormal(const std::string& dosPath) override;
    void kill(const std::string& dosPath) override;

private:
    void enter(Operation op, const std::string& dosPath) {
        if (before) before(op, dosPath);
    }
};

}  // namespace velmora::test
