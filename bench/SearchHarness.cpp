// velmora-search: runs the program's own search (Form1's Cherche, through the headless back end)
// over a native directory taken as drive "c:", and prints what the result window shows: every
// entry, one a line, then the status line. This is what bench/compare times against other tools.
//
//     velmora-search ROOT [PATTERNS] [--quiet] [--repeat N] [--threads N]
//
// PATTERNS defaults to the all-types pattern list. --quiet prints the number of files found and
// the status line instead of the entries. --repeat N runs N searches, leaving the result window by
// its close box between them and dropping every kept listing, so that each search reads the tree
// afresh; the last result is printed and each search's time, and the CPU time its own thread took
// (the walk's share, without the read-ahead's), go to stderr. --threads N sets the
// file system's read-ahead threads (0: none; default: the program's own number).
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "bench/HeadlessProgram.h"
#include "platform/Error.h"
#include "search/FileTypes.h"

namespace {

struct Options {
    std::string root;
    std::string patterns{search::kAllTypesPatternList};
    bool quiet = false;
    int repeat = 1;
    unsigned threads = platform::files::LinuxFileSystem::kReadAheadThreads;
};

[[noreturn]] void usage(const char* why) {
    std::fprintf(
        stderr,
        "velmora-search: %s\nusage: velmora-search ROOT [PATTERNS] [--quiet] [--repeat N] [--threads N]\n",
        why);
    std::exit(2);
}

// The number that follows an option, from `least` up.
int numberAfter(int argc, char** argv, int i, long least) {
    if (i >= argc) usage("an option lacks its number");
    char* end = nullptr;
    const long n = std::strtol(argv[i], &end, 10);
    if (*end != '\0' || n < least || n > 1000000) usage("an option's number is out of range");
    return static_cast<int>(n);
}

Options parse(int argc, char** argv) {
    Options o;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--quiet") {
            o.quiet = true;
        } else if (arg == "--repeat") {
            o.repeat = numberAfter(argc, argv, ++i, 1);
        } else if (arg == "--threads") {
            o.threads = static_cast<unsigned>(numberAfter(argc, argv, ++i, 0));
        } else if (arg.starts_with("--")) {
            usage("unknown option");
        } else if (positional == 0) {
            o.root = arg;
            ++positional;
        } else if (positional == 1) {
            o.patterns = arg;
            ++positional;
        } else {
            usage("too many arguments");
        }
    }
    if (o.root.empty()) usage("no root directory");
    // The drive table's own syntax uses ';' between drives.
    if (o.root.find(';') != std::string::npos || o.root[0] != '/')
        usage("ROOT must be an absolute path without ';'");
    // The search itself would show a missing drive as an empty result.
    struct stat st {};
    if (::stat(o.root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) usage("ROOT is not a directory");
    return o;
}

void printLine(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

// The CPU time of the calling thread: the walk's share of a search, without the read-ahead's.
double threadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    try {
        bench::HeadlessProgram velmora(o.root, o.threads);
        for (int run = 1; run <= o.repeat; ++run) {
            if (run > 1) {
                velmora.closeResult();
                velmora.fileSystem().forgetListings();
            }
            const auto start = std::chrono::steady_clock::now();
            const double cpuBefore = threadCpuMs();
            velmora.search(o.patterns);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            if (o.repeat > 1) {
                std::fprintf(stderr, "search %d: %.1f ms, %.1f ms of it on the search's own thread\n", run,
                             took.count(), threadCpuMs() - cpuBefore);
            }
        }
        const int count = velmora.entryCount();
        if (o.quiet) {
            std::printf("%d files found\n", velmora.foundAny() ? count : 0);
        } else {
            for (int i = 0; i < count; ++i) printLine(velmora.entry(i));
        }
        printLine(velmora.statusLine());
    } catch (const platform::Error& e) {
        std::fprintf(stderr, "velmora-search: error %d: %s\n", e.number(), e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-search: %s\n", e.what());
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
