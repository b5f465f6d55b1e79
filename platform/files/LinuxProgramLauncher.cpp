/*
 * Splits a command line into a program and at most one argument, then starts it without waiting
 * for it. shell() takes the Command that commandFor() builds, lays argv over its strings, spawns
 * it and leaves the pid to a detached thread that collects the exit status. Failures leave as
 * SystemError exceptions, before any child exists.
 */
#include "platform/files/LinuxProgramLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "platform/files/SystemError.h"

extern char** environ;

namespace platform::files {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (DosPath::lower(a[i]) != DosPath::lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Waits for the child on a thread of its own, so that it does not stay a zombie and nobody else waits.
void reapInBackground(pid_t pid) {
    try {
        std::thread([pid] {
            int status = 0;
            // A signal can interrupt the wait before the child has ended, so EINTR alone leads to
            // another try.
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the child stays a zombie until this process ends, which is harmless.
    }
}

}  // namespace

LinuxProgramLauncher::LinuxProgramLauncher(DriveTable drives) : drives_(std::move(drives)) {}

LinuxProgramLauncher::Command LinuxProgramLauncher::commandFor(const std::string& commandLine) const {
    std::string_view line = commandLine;
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        throw SystemError::make(kFileNotFound, commandLine);
    }
    line.remove_prefix(start);
    const std::size_t blank = line.find(' ');
    const std::string_view first = line.substr(0, blank);
    std::string_view rest = blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
    // For "EDIT.EXE   a b" the cut at the first blank leaves "  a b", trimmed here to "a b". When
    // nothing but blanks is left, the search gives npos and min() turns that into the whole
    // length, so rest becomes empty.
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));

    Command command{std::string(first), {}};
    if (equalsIgnoringCase(first, "NOTEPAD.EXE")) {
        const std::optional<DosPath> path = drives_.parse(rest);
        const std::optional<std::string> native = path ? drives_.toNative(*path) : std::nullopt;
        if (!native) {
            throw SystemError::make(kFileNotFound, rest);
        }
        command.program = "xdg-open";
        command.arguments.push_back(*native);
    } else if (!rest.empty()) {
        command.arguments.emplace_back(rest);
    }
    return command;
}

long LinuxProgramLauncher::shell(const std::string& commandLine, int /*windowStyle*/) {
    Command command = commandFor(commandLine);
    std::vector<char*> argv;
    // argv borrows the buffers of command's strings, so command must stay alive and unchanged
    // until the spawn call has returned.
    argv.push_back(command.program.data());
    for (std::string& argument : command.arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns its error number instead of setting errno.
    const int err = ::posix_spawnp(&pid, command.program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (err != 0) {
        throw SystemError::make(kFileNotFound, command.program);
    }
    reapInBackground(pid);
    return static_cast<long>(pid);
}

}  // namespace platform::files
