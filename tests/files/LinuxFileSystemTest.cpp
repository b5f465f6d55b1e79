#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "files/ChildProcess.h"
#include "files/FilesTestHelpers.h"
#include "platform/files/LinuxFileSystem.h"
#include "support/TempTree.h"

namespace platform::files {
namespace {

using velmora::test::ChildProcess;
using velmora::test::errorOf;
using velmora::test::fileNames;
using velmora::test::modeOf;
using velmora::test::TempTree;

class LinuxFileSystemTest : public ::testing::Test {
protected:
    TempTree tree;
    std::shared_ptr<LinuxFileSystem> fs = tree.fileSystem();

    std::shared_ptr<const Listing> read(std::string_view relative) {
        return fs->readDirectory(TempTree::dos(relative));
    }
};

TEST_F(LinuxFileSystemTest, ListsHiddenDirectoriesAndFilesButNoOtherKindOfEntry) {
    for (const char* dir : {"b", "a", ".config", "B", "\xff\xfe", "my docs"}) {
        tree.dir(dir);
    }
    tree.file("x.bak", 10);
    tree.file(".hidden.tmp");
    tree.symlink("to-dir", "a");
    tree.symlink("dangling.old", "no/such/file");
    tree.dir("back\\slash");
    tree.file("file\\with backslash.bak");
    ASSERT_EQ(::mkfifo(tree.native("pipe.tmp").c_str(), 0644), 0);

    const auto listing = read("");
    EXPECT_EQ(listing->path, "c:\\");
    EXPECT_EQ(listing->subdirs, (std::vector<std::string>{".config", "B", "a", "b", "my docs", "\xff\xfe"}));
    EXPECT_EQ(fileNames(*listing),
              (std::vector<std::string>{".hidden.tmp", "dangling.old", "to-dir", "x.bak"}));
    for (const FileEntry& file : listing->files) {
        EXPECT_EQ(file.hidden, file.name[0] == '.') << file.name;
        EXPECT_FALSE(file.system);
    }
    EXPECT_EQ(listing->childPath(0), "c:\\.config");
}

TEST_F(LinuxFileSystemTest, NamesThatAreNotUtf8OrHoldBlanksWorkAllTheWay) {
    tree.file("\xff\xfe/caf\xe9.bak", 3);
    tree.file("my docs/a b.bak", 5);
    const auto odd = read("\xff\xfe");
    EXPECT_EQ(odd->path, "c:\\\xff\xfe");
    ASSERT_EQ(fileNames(*odd), std::vector<std::string>{"caf\xe9.bak"});
    EXPECT_EQ(fs->fileLen(odd->path + "\\" + odd->files[0].name), 3);
    fs->kill("c:\\\xff\xfe\\caf\xe9.bak");
    EXPECT_FALSE(tree.exists("\xff\xfe/caf\xe9.bak"));
    EXPECT_EQ(fs->fileLen("c:\\my docs\\a b.bak"), 5);
    fs->kill("c:\\my docs\\a b.bak");
    EXPECT_FALSE(tree.exists("my docs/a b.bak"));
}

TEST_F(LinuxFileSystemTest, SameSubdirectoriesInTheSameOrderAtEveryRead) {
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i) {
        names.push_back((i % 3 == 0 ? "Dir" : i % 3 == 1 ? "dir" : ".dir") + std::to_string(i));
    }
    std::shuffle(names.begin(), names.end(), std::mt19937(7));
    for (const std::string& name : names) {
        tree.dir(name);
    }
    std::sort(names.begin(), names.end());
    for (int round = 0; round < 4; ++round) {
        fs->forgetListings();
        EXPECT_EQ(read("")->subdirs, names) << "read " << round;
    }
}

TEST_F(LinuxFileSystemTest, LinksToDirectoriesAreNeverEnteredAndLoopsAreHarmless) {
    tree.file("a/b/deep.bak");
    tree.symlink("a/b/up", "../..");
    tree.symlink("a/self", "self");
    tree.symlink("loop1", "loop2");
    tree.symlink("loop2", "loop1");
    tree.symlink("root", "/");

    // Walk everything the lists offer, as a search does.
    std::vector<std::string> visited;
    std::function<void(const std::string&)> walk = [&](const std::string& path) {
        visited.push_back(path);
        const auto listing = fs->readDirectory(path);
        for (std::size_t i = 0; i < listing->subdirs.size(); ++i) {
            walk(listing->childPath(i));
        }
    };
    walk("c:\\");
    EXPECT_EQ(visited, (std::vector<std::string>{"c:\\", "c:\\a", "c:\\a\\b"}));
    EXPECT_EQ(fileNames(*read("a/b")), (std::vector<std::string>{"deep.bak", "up"}));
    for (const char* link : {"root", "loop1", "a/self", "a/b/up"}) {
        EXPECT_EQ(errorOf([&] { read(link); }), kPathNotFound) << link;
    }
}

TEST_F(LinuxFileSystemTest, ALinkToAFileIsHandledAsTheLinkItself) {
    TempTree outside;
    outside.write("target.bak", "precious contents");
    ::chmod(outside.native("target.bak").c_str(), 0444);
    tree.symlink("link.bak", outside.native("target.bak"));

    EXPECT_EQ(fileNames(*read("")), std::vector<std::string>{"link.bak"});
    EXPECT_EQ(fs->fileLen("c:\\link.bak"), static_cast<std::int64_t>(outside.native("target.bak").size()));
    fs->setAttrNormal("c:\\link.bak");
    EXPECT_EQ(modeOf(outside.native("target.bak")), 0444);
    fs->kill("c:\\link.bak");
    EXPECT_FALSE(tree.exists("link.bak"));
    EXPECT_TRUE(outside.exists("target.bak"));
    EXPECT_EQ(modeOf(outside.native("target.bak")), 0444);
}

TEST_F(LinuxFileSystemTest, SetAttrNormalAddsTheOwnersWriteBitOnly) {
    const std::pair<mode_t, mode_t> cases[] = {
        {0444, 0644}, {0400, 0600}, {0, 0200}, {0640, 0640}, {04555, 04755}};
    for (const auto& [before, after] : cases) {
        tree.file("f.bak");
        ::chmod(tree.native("f.bak").c_str(), before);
        fs->setAttrNormal("c:\\f.bak");
        EXPECT_EQ(modeOf(tree.native("f.bak")), after) << std::oct << before;
        tree.remove("f.bak");
    }
    EXPECT_EQ(errorOf([&] { fs->setAttrNormal("c:\\gone.bak"); }), kFileNotFound);
    EXPECT_EQ(errorOf([&] { fs->setAttrNormal("c:\\no\\gone.bak"); }), kPathNotFound);
}

TEST_F(LinuxFileSystemTest, KillDeletesExactlyTheNamedEntry) {
    tree.file("a/x.bak");
    tree.file("a/X.BAK");
    tree.file("a/x.bak.keep");
    tree.dir("a/sub.bak");
    fs->kill("c:\\a\\x.bak");
    EXPECT_FALSE(tree.exists("a/x.bak"));
    EXPECT_TRUE(tree.exists("a/X.BAK"));
    EXPECT_TRUE(tree.exists("a/x.bak.keep"));

    EXPECT_EQ(errorOf([&] { fs->kill("c:\\a\\sub.bak"); }), kFileNotFound);
    EXPECT_TRUE(tree.exists("a/sub.bak"));
    EXPECT_EQ(errorOf([&] { fs->kill("c:\\a\\x.bak"); }), kFileNotFound);
    EXPECT_EQ(errorOf([&] { fs->kill("c:\\nowhere\\x.bak"); }), kPathNotFound);
    EXPECT_EQ(errorOf([&] { fs->kill("c:\\"); }), kFileNotFound);
    EXPECT_EQ(errorOf([&] { fs->kill("q:\\x.bak"); }), kDeviceUnavailable);
}

TEST_F(LinuxFileSystemTest, ADirectorySwappedForALinkAfterTheListingLeadsNowhere) {
    TempTree outside;
    outside.file("victim/sub/x.bak", 4);
    ::chmod(outside.native("victim/sub/x.bak").c_str(), 0444);
    tree.file("dir/sub/x.bak", 4);
    ASSERT_EQ(fileNames(*read("dir/sub")), std::vector<std::string>{"x.bak"});

    // Another program swaps a directory on the way for a link off the drive.
    ASSERT_EQ(::rename(tree.native("dir").c_str(), tree.native("dir.old").c_str()), 0);
    ASSERT_EQ(::symlink(outside.native("victim").c_str(), tree.native("dir").c_str()), 0);

    EXPECT_EQ(errorOf([&] { fs->setAttrNormal("c:\\dir\\sub\\x.bak"); }), kPathNotFound);
    EXPECT_EQ(errorOf([&] { fs->kill("c:\\dir\\sub\\x.bak"); }), kPathNotFound);
    EXPECT_TRUE(outside.exists("victim/sub/x.bak"));
    EXPECT_EQ(modeOf(outside.native("victim/sub/x.bak")), 0444);
    fs->forgetListings();
    EXPECT_EQ(errorOf([&] { read("dir/sub"); }), kPathNotFound);
}

// The file services keep the last directory they opened for the next entry of the same folder.
TEST_F(LinuxFileSystemTest, AKeptDirectoryNeverLeadsOffTheDriveAndIsOpenedAfreshWhenItFails) {
    TempTree outside;
    for (const char* name : {"a.bak", "b.bak", "c.bak"}) {
        outside.file(std::string("victim/sub/") + name, 9);
        ::chmod(outside.native(std::string("victim/sub/") + name).c_str(), 0444);
        tree.file(std::string("dir/sub/") + name, 4);
        ::chmod(tree.native(std::string("dir/sub/") + name).c_str(), 0444);
    }
    ASSERT_EQ(fs->fileLen("c:\\dir\\sub\\a.bak"), 4);
    ASSERT_EQ(::rename(tree.native("dir").c_str(), tree.native("dir.old").c_str()), 0);
    ASSERT_EQ(::symlink(outside.native("victim").c_str(), tree.native("dir").c_str()), 0);

    // Right after the swap the kept directory may still serve: it is the drive's own, never the link's.
    for (const char* name : {"b.bak", "c.bak"}) {
        const std::string dos = std::string("c:\\dir\\sub\\") + name;
        std::int64_t length = -1;
        const int lengthError = errorOf([&] { length = fs->fileLen(dos); });
        EXPECT_TRUE(lengthError == kPathNotFound || (lengthError == 0 && length == 4)) << lengthError;
        errorOf([&] { fs->setAttrNormal(dos); });
        errorOf([&] { fs->kill(dos); });
        EXPECT_TRUE(outside.exists(std::string("victim/sub/") + name));
        EXPECT_EQ(modeOf(outside.native(std::string("victim/sub/") + name)), 0444);
    }
    // A moment later the path is looked at again.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(errorOf([&] { fs->fileLen("c:\\dir\\sub\\a.bak"); }), kPathNotFound);
    EXPECT_EQ(errorOf([&] { fs->kill("c:\\dir\\sub\\a.bak"); }), kPathNotFound);
    EXPECT_TRUE(outside.exists("victim/sub/a.bak"));

    // A directory removed and made again under the same name: the kept one fails, the fresh one answers.
    tree.file("r/f.bak", 1);
    ASSERT_EQ(fs->fileLen("c:\\r\\f.bak"), 1);
    tree.remove("r/f.bak");
    ASSERT_EQ(::rmdir(tree.native("r").c_str()), 0);
    tree.file("r/f.bak", 7);
    EXPECT_EQ(fs->fileLen("c:\\r\\f.bak"), 7);
    fs->setAttrNormal("c:\\r\\f.bak");
    fs->kill("c:\\r\\f.bak");
    EXPECT_FALSE(tree.exists("r/f.bak"));
}

TEST_F(LinuxFileSystemTest, TheKeptDirectoryIsClosedWithTheFileSystem) {
    const auto openDescriptors = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    tree.file("a/x.bak", 2);
    tree.file("b/y.bak", 3);
    fs.reset();
    const auto before = openDescriptors();
    {
        const std::shared_ptr<LinuxFileSystem> own = tree.fileSystem();
        EXPECT_EQ(own->fileLen("c:\\a\\x.bak"), 2);
        EXPECT_EQ(own->fileLen("c:\\b\\y.bak"), 3);  // another folder: the first one is closed
        EXPECT_EQ(openDescriptors(), before + 1);
        own->kill("c:\\a\\x.bak");
        EXPECT_EQ(openDescriptors(), before + 1);
    }
    EXPECT_EQ(openDescriptors(), before);
}

TEST_F(LinuxFileSystemTest, AFileOfMoreThanFourGigabytes) {
    tree.file("big.tmp", 5'000'000'000ull);
    tree.file("empty.tmp");
    EXPECT_EQ(fs->fileLen("c:\\big.tmp"), 5'000'000'000ll);
    EXPECT_EQ(fs->fileLen("c:\\empty.tmp"), 0);
    EXPECT_EQ(errorOf([&] { fs->fileLen("c:\\gone.tmp"); }), kFileNotFound);
    tree.dir("d.tmp");
    EXPECT_EQ(errorOf([&] { fs->fileLen("c:\\d.tmp"); }), kFileNotFound);
}


// Many lengths asked for at once are read side by side; each answer, failures included, is the one
// fileLen gives for that entry alone.
TEST_F(LinuxFileSystemTest, ManyLengthsAtOnceAnswerAsOneAtATime) {
    std::vector<std::string> paths;
    for (int d = 0; d < 4; ++d) {
        for (int f = 0; f < 300; ++f) {
            const std::string relative = "d" + std::to_string(d) + "/f" + std::to_string(f) + ".bak";
            tree.file(relative, static_cast<std::uint64_t>(d * 1000 + f));
            paths.push_back(TempTree::dos(relative));
        }
    }
    tree.file("big.tmp", 5'000'000'000ull);
    tree.symlink("d1/link.bak", "../big.tmp");
    tree.dir("d2/dir.bak");
    tree.dir("outside");
    tree.symlink("d3/away", "../outside");
    tree.file("outside/x.bak", 7);
    for (const char* extra : {"big.tmp", "d1/link.bak", "d2/dir.bak", "d3/away/x.bak", "gone/x.bak", ""}) {
        paths.insert(paths.begin() + 450, TempTree::dos(extra));
    }
    paths.push_back("q:\\x.bak");
    paths.push_back("c:\\d0\\f1.bak");  // the same file twice
    tree.remove("d0/f7.bak");
    tree.remove("d3/f299.bak");
    read("");  // the drive's root is known, as after a search

    const std::vector<std::string_view> views(paths.begin(), paths.end());
    const std::vector<FileLength> together = fs->fileLens(views);
    ASSERT_EQ(together.size(), paths.size());
    int failures = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::int64_t alone = -1;
        const int error = errorOf([&] { alone = fs->fileLen(paths[i]); });
        EXPECT_EQ(together[i].error ? together[i].error->number() : 0, error) << paths[i];
        if (error == 0) {
            EXPECT_EQ(together[i].length, alone) << paths[i];
        } else {
            ++failures;
        }
    }
    EXPECT_EQ(failures, 7);  // two removed, the directory, the way through a link, the missing, the root, q:
    EXPECT_EQ(together[1].length, 1);
    EXPECT_EQ(together[1204].length, 3298);
    EXPECT_EQ(together.back().length, 1);
}
TEST_F(LinuxFileSystemTest, DrivesThatCannotBeRead) {
    tree.file("plain-file");
    auto several = tree.fileSystem("a=;d=/no/such/dir;e=" + tree.native("plain-file"));
    EXPECT_EQ(errorOf([&] { several->probeDrive("c: [" + tree.root() + "]"); }), 0);
    EXPECT_EQ(errorOf([&] { several->probeDrive("a:"); }), kDiskNotReady);
    EXPECT_EQ(errorOf([&] { several->probeDrive("d: [/no/such/dir]"); }), kDeviceUnavailable);
    EXPECT_EQ(errorOf([&] { several->probeDrive("E:"); }), kDeviceUnavailable);
    EXPECT_EQ(errorOf([&] { several->probeDrive("q:"); }), kDeviceUnavailable);
    EXPECT_EQ(errorOf([&] { several->readDirectory("a:\\"); }), kDiskNotReady);
    EXPECT_EQ(errorOf([&] { several->readDirectory("d:\\"); }), kPathNotFound);
}

TEST_F(LinuxFileSystemTest, ResolvesDrivesAndDirectories) {
    const std::string c = fs->drives().front().text;
    EXPECT_EQ(fs->resolveDrive("c:"), c);
    EXPECT_EQ(fs->resolveDrive("C:"), c);
    EXPECT_EQ(fs->resolveDrive(c), c);
    EXPECT_EQ(fs->resolveDrive("c:\\a\\b"), c);
    EXPECT_EQ(errorOf([&] { fs->resolveDrive("d:"); }), kDeviceUnavailable);
    EXPECT_EQ(errorOf([&] { fs->resolveDrive("nonsense"); }), kDeviceUnavailable);

    const std::tuple<std::string, std::string, std::string> cases[] = {
        {c + "\\", "c:\\a", "c:\\"},
        {"c:\\", "c:\\a", "c:\\"},
        {"C:\\A\\b\\", "c:\\", "c:\\A\\b"},
        {"c:\\a\\b", "c:\\x", "c:\\a\\b"},
        {"c:\\a\\b\\..", "c:\\a\\b", "c:\\a"},
        {"c:\\a\\..", "c:\\a", "c:\\"},
        {"c:\\\\..", "c:\\", "c:\\"},  // at the root the parent is the root
        {"b", "c:\\a", "c:\\a\\b"},
        {"..", "c:\\a\\b", "c:\\a"},
        {"\\x", "c:\\a\\b", "c:\\x"},
        {"c:\\..", "c:\\a", "c:\\"},
        {"c:\\a\\.\\..", "c:\\", "c:\\"},
        {"c:\\a\\..\\..", "c:\\", "c:\\"},
        {"c:\\a\\\\b\\..", "c:\\", "c:\\a"},
        {"c:\\a\\b\\", "c:\\", "c:\\a\\b"},
        {"c:\\a b\\. \\x", "c:\\", "c:\\a b\\. \\x"},
        {"c:\\...\\..", "c:\\", "c:\\"},
        // Long enough to be looked at eight bytes at a time, with the odd name inside a word or across two.
        {"c:\\abcdefgh\\.\\x", "c:\\", "c:\\abcdefgh\\x"},
        {"c:\\abcdefg\\..\\x", "c:\\", "c:\\x"},
        {"c:\\abcdefghijklmno\\\\p", "c:\\", "c:\\abcdefghijklmno\\p"},
        {"c:\\abcdefghijklmnopq\\", "c:\\", "c:\\abcdefghijklmnopq"},
        {"c:\\abcdefg.\\...\\.x\\x..\\..y", "c:\\", "c:\\abcdefg.\\...\\.x\\x..\\..y"},
        {"c:\\abcdefghijklmn\\..", "c:\\", "c:\\"},
    };
    for (const auto& [written, current, resolved] : cases) {
        EXPECT_EQ(fs->resolveDirectory(written, current), resolved) << written << " at " << current;
    }
    EXPECT_EQ(errorOf([&] { fs->resolveDirectory("q:\\", "c:\\"); }), kDeviceUnavailable);
    EXPECT_EQ(errorOf([&] { fs->resolveDirectory("c:\\a/b", "c:\\"); }), kPathNotFound);
    EXPECT_EQ(errorOf([&] { fs->resolveDirectory("c:\\a/b\\..", "c:\\"); }), kPathNotFound);
    EXPECT_EQ(errorOf([&] { fs->resolveDirectory("c:\\abcdefghijk/l", "c:\\"); }), kPathNotFound);
    EXPECT_EQ(errorOf([&] { fs->resolveDirectory(std::string("c:\\abcdefghijk\0l", 17), "c:\\"); }), kPathNotFound);
    EXPECT_EQ(errorOf([&] { fs->resolveDirectory("q:\\a\\..", "c:\\"); }), kDeviceUnavailable);
}

class WorkingDirectory : public LinuxFileSystemTest {
protected:
    std::string saved = [] {
        char buffer[PATH_MAX];
        return std::string(::getcwd(buffer, sizeof buffer) != nullptr ? buffer : "/");
    }();
    ~WorkingDirectory() override { EXPECT_EQ(::chdir(saved.c_str()), 0); }
};

TEST_F(WorkingDirectory, CurrentDirectoryAsADosPath) {
    tree.dir("my dir/sub");
    ASSERT_EQ(::chdir(tree.native("my dir/sub").c_str()), 0);
    EXPECT_EQ(fs->curDir(), "c:\\my dir\\sub");
    EXPECT_EQ(fs->initialDrive(), fs->drives().front().text);
    EXPECT_EQ(fs->initialDirectory(), "c:\\my dir\\sub");
    ASSERT_EQ(::chdir(tree.root().c_str()), 0);
    EXPECT_EQ(fs->curDir(), "c:\\");
    EXPECT_EQ(fs->curDir() + "\\README.TXT", "c:\\\\README.TXT");

    // Reading lists does not move it.
    read("my dir/sub");
    EXPECT_EQ(fs->curDir(), "c:\\");
}

TEST_F(WorkingDirectory, OutsideEveryDrive) {
    TempTree other;
    auto withFloppy = tree.fileSystem("a=;d=" + other.root());
    ASSERT_EQ(::chdir("/"), 0);
    EXPECT_EQ(errorOf([&] { withFloppy->curDir(); }), kPathNotFound);
    EXPECT_EQ(withFloppy->initialDrive(), withFloppy->drives()[1].text);  // the first drive that is no floppy
    EXPECT_EQ(withFloppy->initialDirectory(), "c:\\");
    ASSERT_EQ(::chdir(other.root().c_str()), 0);
    EXPECT_EQ(withFloppy->initialDrive(), "d: [" + other.root() + "]");
    EXPECT_EQ(withFloppy->initialDirectory(), "d:\\");
}

TEST(LinuxFileSystemRoot, MountPointsOfTheRootDriveAreNotListed) {
    LinuxFileSystem fs(DriveTable::fromSpec("c=/"));
    const auto root = fs.readDirectory("c:\\");
    const auto has = [&](const char* name) {
        return std::find(root->subdirs.begin(), root->subdirs.end(), name) != root->subdirs.end();
    };
    EXPECT_FALSE(has("proc"));  // always a file system of its own
    EXPECT_FALSE(has("sys"));
    EXPECT_TRUE(has("etc"));
    EXPECT_EQ(errorOf([&] { fs.readDirectory("c:\\proc"); }), kPathNotFound);
    EXPECT_EQ(errorOf([&] { fs.kill("c:\\proc\\version"); }), kPathNotFound);
}

TEST_F(LinuxFileSystemTest, MountedAndBindMountedDirectoriesAreNotListedNorReached) {
    tree.file("elsewhere/f.bak");
    tree.file("c/plain/p.bak");
    tree.dir("c/bound");
    tree.dir("c/memory");
    const std::string outcome = ChildProcess::run([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(tree.native("elsewhere").c_str(), tree.native("c/bound").c_str(), nullptr, MS_BIND,
                    nullptr) != 0 ||
            ::mount("tmpfs", tree.native("c/memory").c_str(), "tmpfs", 0, nullptr) != 0) {
            return "skip: no private mount namespace here";
        }
        LinuxFileSystem inChild(DriveTable::fromSpec("c=" + tree.root()), 0);
        if (inChild.readDirectory("c:\\c")->subdirs != std::vector<std::string>{"plain"}) {
            return "a mount point is listed";
        }
        if (errorOf([&] { inChild.readDirectory("c:\\c\\bound"); }) != kPathNotFound) {
            return "a bind mount is entered";
        }
        if (errorOf([&] { inChild.fileLen("c:\\c\\bound\\f.bak"); }) != kPathNotFound) {
            return "a length was read through a bind mount";
        }
        // Right after the length, while its directory is kept: the deletion checks the mount all the same.
        if (errorOf([&] { inChild.kill("c:\\c\\bound\\f.bak"); }) != kPathNotFound) {
            return "kill went through a bind mount";
        }
        if (inChild.fileLen("c:\\c\\plain\\p.bak") != 0) {
            return "a length on the drive was not read";
        }
        return ::access(tree.native("elsewhere/f.bak").c_str(), F_OK) == 0
                   ? ""
                   : "file behind a bind mount deleted";
    });
    if (outcome.starts_with("skip:")) {
        GTEST_SKIP() << outcome;
    }
    EXPECT_EQ(outcome, "");
}

// A directory with many subdirectories is read against the mount table rather than by a look at each
// subdirectory: what is mounted or unmounted between two reads shows in the second, read ahead or not.
TEST_F(LinuxFileSystemTest, MountsInAWideDirectoryShowAtTheNextRead) {
    std::vector<std::string> all;
    for (int i = 0; i < 12; ++i) {
        all.push_back("d" + std::to_string(10 + i));
        tree.dir("wide/" + all.back() + "/below");
    }
    tree.dir("elsewhere");
    const std::string outcome = ChildProcess::run([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return "skip: no private mount namespace here";
        }
        for (const unsigned threads : {0u, 4u}) {
            LinuxFileSystem inChild(DriveTable::fromSpec("c=" + tree.root()), threads);
            const auto subdirsOf = [&](const char* dos) {
                inChild.forgetListings();
                inChild.readDirectory("c:\\");
                return inChild.readDirectory(dos)->subdirs;
            };
            if (subdirsOf("c:\\wide") != all) return "not every subdirectory is listed";
            if (::mount("tmpfs", tree.native("wide/d13").c_str(), "tmpfs", 0, nullptr) != 0 ||
                ::mount(tree.native("elsewhere").c_str(), tree.native("wide/d17").c_str(), nullptr, MS_BIND,
                        nullptr) != 0) {
                return "skip: cannot mount here";
            }
            std::vector<std::string> shown = all;
            std::erase(shown, "d13");
            std::erase(shown, "d17");
            if (subdirsOf("c:\\wide") != shown) return "a mount point is listed";
            if (::umount(tree.native("wide/d13").c_str()) != 0) return "skip: cannot unmount here";
            shown.insert(shown.begin() + 3, "d13");
            if (subdirsOf("c:\\wide") != shown) return "an unmounted directory is not listed";
            if (::umount(tree.native("wide/d17").c_str()) != 0) return "skip: cannot unmount here";
        }
        return "";
    });
    if (outcome.starts_with("skip:")) {
        GTEST_SKIP() << outcome;
    }
    EXPECT_EQ(outcome, "");
}

// Root reads every directory whatever its mode; a child that has given up root's rights does not.
TEST_F(LinuxFileSystemTest, DirectoriesThatCannotBeReadWithoutPrivilege) {
    tree.file("open/x.bak");
    tree.file("locked/y.bak");
    tree.file("shut/root/z.bak");
    ::chmod(tree.root().c_str(), 0755);
    ::chmod(tree.native("locked").c_str(), 0);
    ::chmod(tree.native("shut/root").c_str(), 0);
    const std::string outcome = ChildProcess::run([&]() -> std::string {
        if (!ChildProcess::dropPrivileges() || ::access(tree.root().c_str(), R_OK | X_OK) != 0) {
            return "skip: cannot run unprivileged over the tree";
        }
        LinuxFileSystem inChild(DriveTable::fromSpec("c=" + tree.root() + ";d=" + tree.native("shut/root")),
                                0);
        if (inChild.readDirectory("c:\\")->subdirs != std::vector<std::string>{"locked", "open", "shut"}) {
            return "the unreadable directory is not listed by its parent";
        }
        if (const int err = errorOf([&] { inChild.readDirectory("c:\\locked"); }); err != kPermissionDenied) {
            return "reading an unreadable directory gave " + std::to_string(err);
        }
        if (errorOf([&] { inChild.kill("c:\\locked\\y.bak"); }) != kPermissionDenied) {
            return "kill inside an unreadable directory did not fail";
        }
        if (errorOf([&] { inChild.probeDrive("d:"); }) != kDeviceUnavailable) {
            return "the probe of an unreadable root did not fail";
        }
        return errorOf([&] { inChild.probeDrive("c:"); }) == 0 ? "" : "the probe of a readable root failed";
    });
    if (outcome.starts_with("skip:")) {
        GTEST_SKIP() << outcome;
    }
    EXPECT_EQ(outcome, "");
    EXPECT_TRUE(tree.exists("locked/y.bak"));
}

}  // namespace
}  // namespace platform::files
