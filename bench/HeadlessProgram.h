// The program's four windows on the headless back end over one native directory as drive "c:", with
// no start-up sequence: what the benchmarks need to run the real search and the real deletion.
// It is not the test harness: there is no scripted user and nothing is recorded; message boxes get
// the back end's default answers.
#pragma once

#include <string>

#include "platform/files/LinuxFileSystem.h"
#include "platform/files/LinuxProgramLauncher.h"
#include "platform/forms/Runtime.h"
#include "platform/headless/HeadlessBackend.h"
#include "windows/Program.h"

namespace bench {

class HeadlessProgram {
public:
    // `nativeRoot` becomes drive "c:"; Form1 is loaded, not shown. `readAheadThreads` as the file
    // system takes it (0: every directory read on the search's own thread).
    explicit HeadlessProgram(const std::string& nativeRoot,
                             unsigned readAheadThreads = platform::files::LinuxFileSystem::kReadAheadThreads);

    windows::Program& program() { return program_; }
    platform::files::LinuxFileSystem& fileSystem() { return files_; }
    platform::headless::HeadlessBackend& backend() { return backend_; }

    // Form1's search of drive "c:"; returns with the result window shown and Form1 disabled.
    void search(const std::string& patterns);
    // Leaves the result window by its close box, so that the next search starts as a user's would.
    void closeResult();

    // The result list as the result window shows it, and its status line.
    int entryCount();
    const std::string& entry(int index);
    bool foundAny();
    const std::string& statusLine();

private:
    platform::headless::HeadlessBackend backend_;
    platform::files::LinuxFileSystem files_;
    platform::files::LinuxProgramLauncher launcher_;
    platform::Runtime runtime_;
    windows::Program program_;
};

}  // namespace bench
