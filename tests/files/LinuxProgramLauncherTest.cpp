/*
 * Checks how a Windows-style command line becomes a Linux program and its arguments, and how that
 * program is then started. The first tests call commandFor alone and start nothing. The later ones
 * put small shell scripts on PATH, start them through shell, and read back the arguments they
 * wrote. PATH belongs to the whole process, so the fixture saves it before a test and restores it
 * afterwards.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "files/FilesTestHelpers.h"
#include "platform/files/LinuxProgramLauncher.h"
#include "support/TempTree.h"

namespace platform::files {
namespace {

using velmora::test::errorOf;
using velmora::test::TempTree;

class LinuxProgramLauncherTest : public ::testing::Test {
protected:
    TempTree tree;
    TempTree bin;
    // Built from tree.root(), so tree must stay declared above it. Only drive c exists.
    LinuxProgramLauncher launcher{DriveTable::fromSpec("c=" + tree.root())};
    std::string savedPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";

    ~LinuxProgramLauncherTest() override { ::setenv("PATH", savedPath.c_str(), 1); }

    // A program on PATH that writes its arguments, one a line, to `out`.
    void fakeProgram(const std::string& name, const std::string& out) {
        // The script name goes first on PATH, ahead of an installed program of the same name. The
        // single quotes around out mean its path must not contain one.
        bin.write(name, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out + "'\n");
        ::chmod(bin.native(name).c_str(), 0755);
        ::setenv("PATH", (bin.root() + ":" + savedPath).c_str(), 1);
    }
    static std::string waitForFile(const std::string& path) {
        // Polls for up to about ten seconds. The script's redirection creates the file before
        // anything is printed, so an empty file counts as not ready. Callers pass a single
        // argument, so the first text seen is the whole output.
        for (int i = 0; i < 1000; ++i) {
            std::ifstream in(path);
            std::stringstream text;
            text << in.rdbuf();
            if (in && !text.str().empty()) {
                return text.str();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "";
    }
};

TEST_F(LinuxProgramLauncherTest, TheTextViewerGetsTheNativePathAsOneArgument) {
    struct Case {
        std::string line;
        std::string argument;
    };
    const Case cases[] = {
        {"NOTEPAD.EXE c:\\\\README.TXT", tree.root() + "/README.TXT"},  // the root's path ends in "\"
        {"notepad.exe c:\\my docs\\README.TXT", tree.root() + "/my docs/README.TXT"},
        {"Notepad.Exe c:\\a  b\\README.TXT", tree.root() + "/a  b/README.TXT"},
    };
    for (const Case& c : cases) {
        const LinuxProgramLauncher::Command command = launcher.commandFor(c.line);
        EXPECT_EQ(command.program, "xdg-open") << c.line;
        EXPECT_EQ(command.arguments, std::vector<std::string>{c.argument}) << c.line;
    }
    // A drive missing from the table and a viewer without a file fail alike.
    EXPECT_EQ(errorOf([&] { launcher.commandFor("NOTEPAD.EXE q:\\README.TXT"); }), kFileNotFound);
    EXPECT_EQ(errorOf([&] { launcher.commandFor("NOTEPAD.EXE"); }), kFileNotFound);
}

TEST_F(LinuxProgramLauncherTest, OtherProgramsGetTheRestOfTheLineAsItIs) {
    // Nothing is split at blanks or expanded: everything after the program name stays one
    // argument.
    EXPECT_EQ(launcher.commandFor("viewer c:\\a b;rm -rf $HOME").arguments,
              std::vector<std::string>{"c:\\a b;rm -rf $HOME"});
    EXPECT_EQ(launcher.commandFor("  viewer").program, "viewer");
    EXPECT_TRUE(launcher.commandFor("viewer").arguments.empty());
    EXPECT_EQ(errorOf([&] { launcher.commandFor("   "); }), kFileNotFound);
}

TEST_F(LinuxProgramLauncherTest, StartsTheTextViewerFromPath) {
    const std::string out = tree.native("args.txt");
    fakeProgram("xdg-open", out);
    const long pid = launcher.shell("NOTEPAD.EXE c:\\\\my docs\\README.TXT", 1);
    EXPECT_GT(pid, 0);
    EXPECT_EQ(waitForFile(out), tree.root() + "/my docs/README.TXT\n");
}

TEST_F(LinuxProgramLauncherTest, AProgramThatCannotBeStartedFails) {
    ::setenv("PATH", bin.root().c_str(), 1);
    // PATH now holds only the empty bin directory, so an installed xdg-open cannot be found.
    EXPECT_EQ(errorOf([&] { launcher.shell("NOTEPAD.EXE c:\\README.TXT", 1); }), kFileNotFound);
    EXPECT_EQ(errorOf([&] { launcher.shell("no-such-program-anywhere x", 1); }), kFileNotFound);
    // Found on PATH this time, but without the chmod that fakeProgram does.
    bin.write("not-executable", "#!/bin/sh\n");
    EXPECT_EQ(errorOf([&] { launcher.shell("not-executable", 1); }), kFileNotFound);
}

TEST_F(LinuxProgramLauncherTest, AFinishedProgramLeavesNoZombie) {
    const std::string out = tree.native("done.txt");
    fakeProgram("quick", out);
    const long pid = launcher.shell("quick one", 1);
    EXPECT_EQ(waitForFile(out), "one\n");
    // Gone from the process table once reaped; a zombie would stay until its parent waits.
    bool gone = false;
    for (int i = 0; i < 1000 && !gone; ++i) {
        // Signal 0 delivers nothing and only asks whether the pid exists. A zombie still exists,
        // so this fails only after reaping.
        gone = ::kill(static_cast<pid_t>(pid), 0) != 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(gone);
}

}  // namespace
}  // namespace platform::files
