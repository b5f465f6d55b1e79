// Micro benchmarks of what a search and a deletion are made of, on the program's own objects:
// filling the sorted result list, the size total over real files, a whole search that fills the
// list to its 32767 entries, matching names against the nine wildcards, and deleting 10,000
// selected files through the result window's delete button, beside `find -delete` on the same
// files. Trees are made in a temporary directory under /tmp and removed at exit.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "bench/HeadlessProgram.h"
#include "platform/files/PatternList.h"
#include "platform/forms/ListBox.h"
#include "search/FileTypes.h"

extern char** environ;

namespace {

constexpr int kListCapacity = platform::ListBox::kMaxEntries;
constexpr int kDeleted = 10000;
const std::string kAllTypes{search::kAllTypesPatternList};

[[noreturn]] void fail(const std::string& what) {
    std::perror(what.c_str());
    std::exit(1);
}

// A directory under /tmp for one case, removed with its contents when the case is done.
std::string scratchDirectory() {
    char name[] = "/tmp/velmora-micro-XXXXXX";
    if (::mkdtemp(name) == nullptr) fail("mkdtemp");
    return name;
}

void removeTree(const std::string& root) {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

// `dirs` directories d0, d1, ... below `root`, each with `perDir` files f<k>.bak whose lengths run
// from 0 to 4095 bytes (sparse: nothing is written).
void makeFiles(const std::string& root, int dirs, int perDir) {
    for (int d = 0; d < dirs; ++d) {
        const std::string dir = root + "/d" + std::to_string(d);
        if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) fail("mkdir " + dir);
        for (int k = 0; k < perDir; ++k) {
            const std::string file = dir + "/f" + std::to_string(k) + ".bak";
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0) fail("open " + file);
            if (::ftruncate(fd, (d * perDir + k) * 37 % 4096) != 0) fail("ftruncate " + file);
            ::close(fd);
        }
    }
}

// Result entries as a search collects them: directory by directory in byte order, the names of one
// directory in no particular order; or all of them shuffled.
std::vector<std::string> resultEntries(int count, bool shuffled) {
    std::mt19937 rng(7);
    const char* const kExtensions[] = {".bak", ".BAK", ".tmp", ".Old", ".~mp", ".gid", ".da0"};
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int dir = 0; static_cast<int>(entries.size()) < count; ++dir) {
        const std::string path =
            "c:\\wide\\lib" + std::to_string(10000 + dir / 40) + "\\Src" + std::to_string(20000 + dir) + "\\";
        const int files = 1 + static_cast<int>(rng() % 60);
        const auto first = entries.size();
        for (int k = 0; k < files && static_cast<int>(entries.size()) < count; ++k) {
            entries.push_back(path + (rng() % 2 ? "f" : "F") + std::to_string(rng() % 100000) +
                              kExtensions[rng() % std::size(kExtensions)]);
        }
        std::shuffle(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end(), rng);
    }
    if (shuffled) std::shuffle(entries.begin(), entries.end(), rng);
    return entries;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Filling the result list with 32767 entries and reading it back: the list sorts once, when it is
// first read after the additions. Arg 0: entries in the order a walk collects them; 1: shuffled.
void BM_ResultListFillAndSort(benchmark::State& state) {
    const std::string root = scratchDirectory();
    {
        bench::HeadlessProgram velmora(root);
        platform::ListBox& list = velmora.program().Form2.List1();
        const std::vector<std::string> entries = resultEntries(kListCapacity, state.range(0) != 0);
        for (auto _ : state) {
            list.clear();
            for (const std::string& e : entries) list.addItem(e);
            benchmark::DoNotOptimize(list.list(0));
        }
        if (list.listCount() != kListCapacity) state.SkipWithError("the list did not take every entry");
    }
    removeTree(root);
    state.SetItemsProcessed(state.iterations() * kListCapacity);
}
BENCHMARK(BM_ResultListFillAndSort)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The tree of 32767 real matches that the size total and the whole search read.
struct FullListTree {
    static constexpr int kDirs = 64;
    static constexpr int kPerDir = 512;
    static_assert(kDirs * kPerDir - 1 == kListCapacity);
    std::string root = scratchDirectory();
    FullListTree() {
        makeFiles(root, kDirs, kPerDir);
        // One fewer than the directories hold, so that the list takes them all.
        if (::unlink((root + "/d0/f0.bak").c_str()) != 0) fail("unlink");
    }
    ~FullListTree() { removeTree(root); }
};

// The size total: every entry selected and its file's length added, the lengths asked for all at
// once as the search does after the walk, over 32767 real files.
void BM_SizeTotal(benchmark::State& state) {
    FullListTree tree;
    bench::HeadlessProgram velmora(tree.root);
    velmora.search("*.bak");
    platform::ListBox& list = velmora.program().Form2.List1();
    platform::files::FileSystem& files = velmora.fileSystem();
    const int count = list.listCount();
    std::int64_t total = 0;
    for (auto _ : state) {
        total = 0;
        std::vector<std::string_view> entries;
        entries.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) entries.push_back(list.list(i));
        const std::vector<platform::files::FileLength> lengths = files.fileLens(entries);
        for (int i = 0; i < count; ++i) {
            list.setSelected(i, true);
            total += lengths[static_cast<std::size_t>(i)].length;
        }
        benchmark::DoNotOptimize(total);
    }
    if (count != kListCapacity) state.SkipWithError("the search did not fill the list");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SizeTotal)->Unit(benchmark::kMillisecond);

// A whole search that collects 32767 matches into the result list, sorts them and totals their
// lengths, each time from a fresh read of the tree.
void BM_Search32767(benchmark::State& state) {
    FullListTree tree;
    bench::HeadlessProgram velmora(tree.root);
    for (auto _ : state) {
        state.PauseTiming();
        velmora.closeResult();
        velmora.fileSystem().forgetListings();
        state.ResumeTiming();
        velmora.search(kAllTypes);
    }
    if (velmora.entryCount() != kListCapacity) state.SkipWithError("the search did not fill the list");
    state.SetItemsProcessed(state.iterations() * kListCapacity);
}
BENCHMARK(BM_Search32767)->Unit(benchmark::kMillisecond);

// Names as a drive holds them: most match nothing, some match, some nearly do.
const std::vector<std::string>& sampleNames() {
    static const std::vector<std::string> names = {
        "main.cpp",    "README",      "x.bak",      "X.BAK",        "libfoo.so.1",
        "x.bak1",      "bak",         "x.ba",       "notes.txt",    "photo.JPG",
        "chklist",     "CHKLIST.MS",  "chklistx",   "mscreate.dir", "mscreate.dirx",
        "file_id.diz", "file-id.diz", "report.old", "a.older",      "setup.tmp",
        "x.tmpl",      "Makefile",    "y.~mp",      "y~mp",         "help.gid",
        "x.da0",       "x.da00",      ".bashrc",    ".x.bak",       "r\xc3\xa9sum\xc3\xa9.BAK",
        "index.html",  "style.css",   "a.out",      "core",         "data.json",
        "image.png",
    };
    return names;
}

// Matching one name against the all-types pattern list, built once as the file list builds it.
void BM_PatternListMatch(benchmark::State& state) {
    const platform::files::PatternList patterns(kAllTypes);
    const std::vector<std::string>& names = sampleNames();
    std::size_t matched = 0;
    for (auto _ : state) {
        for (const std::string& name : names) matched += patterns.matches(name) ? 1 : 0;
    }
    benchmark::DoNotOptimize(matched);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}
BENCHMARK(BM_PatternListMatch);

constexpr int kDeleteDirs = 100;

// "Delete selected file(s)" on a result list of 10,000 selected files in 100 directories: the
// attribute reset and the deletion of each, the message box and the closing steps. Timed is the
// click alone; making the files and the search that lists them are not.
void BM_DeleteSelected(benchmark::State& state) {
    const std::string root = scratchDirectory();
    {
        bench::HeadlessProgram velmora(root);
        for (auto _ : state) {
            makeFiles(root, kDeleteDirs, kDeleted / kDeleteDirs);
            velmora.closeResult();
            velmora.search("*.bak");
            if (velmora.entryCount() != kDeleted) {
                state.SkipWithError("the search did not list every file");
                break;
            }
            velmora.backend().clearMessages();
            const auto start = std::chrono::steady_clock::now();
            velmora.program().Form2.Command1().userClick();
            state.SetIterationTime(secondsSince(start));
            const auto& shown = velmora.backend().messages();
            if (shown.size() != 1 || shown[0].prompt != "Selected Files have been correctly killed.") {
                state.SkipWithError("the deletion did not report success");
                break;
            }
        }
    }
    removeTree(root);
    state.SetItemsProcessed(state.iterations() * kDeleted);
}
BENCHMARK(BM_DeleteSelected)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The same files deleted by `find ROOT -xdev -type f -name '*.bak' -delete`, the process included.
void BM_FindDelete(benchmark::State& state) {
    const std::string root = scratchDirectory();
    std::vector<std::string> args = {"find", root, "-xdev", "-type", "f", "-name", "*.bak", "-delete"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        makeFiles(root, kDeleteDirs, kDeleted / kDeleteDirs);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        int status = 0;
        if (::posix_spawnp(&pid, "find", nullptr, nullptr, argv.data(), environ) != 0 ||
            ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("find failed");
            break;
        }
        state.SetIterationTime(secondsSince(start));
    }
    removeTree(root);
    state.SetItemsProcessed(state.iterations() * kDeleted);
}
BENCHMARK(BM_FindDelete)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
