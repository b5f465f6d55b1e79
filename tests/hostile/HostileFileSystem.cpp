/*
 * Each override runs the `before` hook ahead of the base call, so the hook runs even for a call
 * that the fault injection then fails, and an exception thrown from it leaves that base call
 * unmade.
 */
#include "tests/hostile/HostileFileSystem.h"

namespace velmora::test {

std::shared_ptr<const platform::files::Listing> HostileFileSystem::readDirectory(const std::string& dosPath) {
    enter(Operation::readDirectory, dosPath);
    return FaultInjectingFileSystem::readDirectory(dosPath);
}

std::int64_t HostileFileSystem::fileLen(const std::string& dosPath) {
    enter(Operation::fileLen, dosPath);
    return FaultInjectingFileSystem::fileLen(dosPath);
}

void HostileFileSystem::setAttrNormal(const std::string& dosPath) {
    enter(Operation::setAttrNormal, dosPath);
    FaultInjectingFileSystem::setAttrNormal(dosPath);
}

void HostileFileSystem::kill(const std::string& dosPath) {
    enter(Operation::kill, dosPath);
    FaultInjectingFileSystem::kill(dosPath);
}

}  // namespace velmora::test
