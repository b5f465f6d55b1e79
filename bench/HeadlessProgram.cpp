/*
 * Drives the search through Form1 and reads its outcome back from Form2's controls, keeping no
 * copy of the result.
 */
#include "bench/HeadlessProgram.h"

#include "platform/files/DriveTable.h"

namespace bench {

namespace {

// "/tmp/x" gives the spec "c=/tmp/x"; a ';' in the root would be read as a separator between
// drives.
platform::files::DriveTable driveC(const std::string& nativeRoot) {
    return platform::files::DriveTable::fromSpec("c=" + nativeRoot);
}

}  // namespace

// Members are built in declaration order, so runtime_ finds its three services ready.
HeadlessProgram::HeadlessProgram(const std::string& nativeRoot, unsigned readAheadThreads)
    : files_(driveC(nativeRoot), readAheadThreads),
      launcher_(driveC(nativeRoot)),
      runtime_(backend_, files_, launcher_),
      program_(runtime_) {
    program_.Form1.load();
}

void HeadlessProgram::search(const std::string& patterns) {
    program_.Form1.Cherche(patterns);
}

void HeadlessProgram::closeResult() {
    // Before the first search no result window is loaded, and this does nothing.
    if (program_.Form2.isLoaded()) program_.Form2.userClose();
}

int HeadlessProgram::entryCount() {
    return program_.Form2.List1().listCount();
}

const std::string& HeadlessProgram::entry(int index) {
    return program_.Form2.List1().list(index);
}

// The empty result is the one entry "No file found" in a disabled list.
bool HeadlessProgram::foundAny() {
    return program_.Form2.List1().enabled();
}

const std::string& HeadlessProgram::statusLine() {
    return program_.Form2.Label2().caption();
}

}  // namespace bench
