// velmora-search-qt: the same search as velmora-search, but on the Qt back end with Form1 shown,
// so that what the real windows add to a search (the directory line repainted once per directory,
// the result list filled and selected) is measured. Runs offscreen unless a display is given.
//
//     velmora-search-qt ROOT [PATTERNS] [--repeat N]
//
// Prints the number of files found and the status line; each search's time goes to stderr.
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files/DriveTable.h"
#include "platform/files/LinuxFileSystem.h"
#include "platform/files/LinuxProgramLauncher.h"
#include "platform/forms/Runtime.h"
#include "platform/qt/QtBackend.h"
#include "search/FileTypes.h"
#include "windows/Program.h"

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    std::string root, patterns{search::kAllTypesPatternList};
    int repeat = 1;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--repeat" && i + 1 < argc) {
            repeat = std::max(1, std::atoi(argv[++i]));
        } else if (positional++ == 0) {
            root = arg;
        } else {
            patterns = arg;
        }
    }
    if (root.empty() || root[0] != '/') {
        std::fprintf(stderr, "usage: velmora-search-qt ROOT [PATTERNS] [--repeat N]\n");
        return 2;
    }
    platform::qt::QtBackend backend;
    backend.answer = [](const platform::qt::QtBackend::Message&) { return platform::vbOK; };
    const auto drives = platform::files::DriveTable::fromSpec("c=" + root);
    platform::files::LinuxFileSystem files(drives);
    platform::files::LinuxProgramLauncher launcher(drives);
    platform::Runtime runtime(backend, files, launcher);
    windows::Program program(runtime);
    program.Form1.show();
    backend.flush();
    for (int run = 1; run <= repeat; ++run) {
        if (run > 1) {
            program.Form2.userClose();
            files.forgetListings();
        }
        const auto start = std::chrono::steady_clock::now();
        program.Form1.Cherche(patterns);
        backend.flush();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::fprintf(stderr, "search %d: %.1f ms\n", run, took.count());
    }
    auto& list = program.Form2.List1();
    std::printf("%d files found\n%s\n", list.enabled() ? list.listCount() : 0, program.Form2.Label2().caption().c_str());
    std::fflush(stdout);
    std::_Exit(0);  // as the program ends: no teardown of windows
}
