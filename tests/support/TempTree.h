// #include "support/TempTree.h"
//
// A real directory tree in a fresh temporary directory, removed with everything in it (unreadable
// directories included) when the TempTree goes. Paths given to it are relative to the tree's root and
// written with "/"; names are bytes, so any name a test needs can be made.
//
//     velmora::test::TempTree tree;
//     tree.file("a/b/old.bak", 1000);         // a file of 1000 bytes, parents made as needed
//     tree.file(".hidden.tmp");               // a dot file counts as hidden
//     tree.dir("empty");
//     tree.symlink("a/link", "../empty");     // the link itself; its target is not checked
//     auto fs = tree.fileSystem();            // drive c: is the tree's root
//     fs->readDirectory(tree.dos("a/b"));     // "c:\a\b"
//     auto more = tree.fileSystem("d=" + other.root() + ";a=");   // more drives: a floppy without a medium
//
// A change made through any TempTree makes every file system built by a TempTree forget the listings it
// keeps, so that the next read sees the change at once. A change made behind their backs (std::filesystem,
// ::open) and read back while the listing is still trusted (ListingCache::kTrustFor) can go unseen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/LinuxFileSystem.h"

namespace velmora::test {

class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    // The canonical native path of the tree's root, and of an entry in it ("" is the root).
    const std::string& root() const noexcept { return root_; }
    std::string native(std::string_view relative) const;
    // The DOS path of an entry on the tree's drive c: "c:\" for "", "c:\a\b" for "a/b".
    static std::string dos(std::string_view relative);

    void dir(std::string_view relative);
    // A file of `size` bytes (sparse: large sizes cost no disk space).
    void file(std::string_view relative, std::uint64_t size = 0);
    void write(std::string_view relative, std::string_view contents);
    void symlink(std::string_view relative, std::string_view target);
    // Removes an entry, a whole directory with what it holds.
    void remove(std::string_view relative);
    // Whether the entry is there (a symbolic link counts as itself, dangling or not).
    bool exists(std::string_view relative) const;

    // A file system whose drive c: is the tree's root, with `moreDrives` ("d=/x;a=") besides.
    std::shared_ptr<platform::files::LinuxFileSystem> fileSystem(std::string_view moreDrives = {});

private:
    std::string root_;
};

}  // namespace velmora::test
