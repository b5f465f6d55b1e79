/*
 * Builds small trees on the real disk and checks them with system calls as well as through
 * TempTree. The first test makes files, a link and directories, then removes one directory with
 * its contents. The second withdraws permissions and lets the destructor take the tree down.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FilesTestHelpers.h"
#include "support/TempTree.h"

namespace velmora::test {
namespace {

TEST(TempTree, BuildsWhatItIsAskedFor) {
    TempTree tree;
    tree.file("a/b/old.bak", 1000);
    tree.file("sparse.tmp", 3'000'000'000ull);
    tree.write("a/readme.txt", "hello");
    tree.symlink("a/link", "nowhere");
    tree.dir("empty/deeper");
    struct stat st {};
    ASSERT_EQ(::stat(tree.native("a/b/old.bak").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 1000);
    ASSERT_EQ(::stat(tree.native("sparse.tmp").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 3'000'000'000ll);
    // st_blocks counts units of 512 bytes, so the file of 3,000,000,000 bytes must take less than
    // 1 MB on disk: it is sparse.
    EXPECT_LT(st.st_blocks * 512, 1'000'000);
    EXPECT_TRUE(tree.exists("a/link"));  // dangling, yet there
    EXPECT_TRUE(tree.exists("empty/deeper"));
    tree.remove("a");
    EXPECT_FALSE(tree.exists("a"));
    EXPECT_EQ(TempTree::dos(""), "c:\\");
    EXPECT_EQ(TempTree::dos("a/b"), "c:\\a\\b");
}

TEST(TempTree, RemovesEverythingEvenWhatWasShut) {
    std::string root;
    TempTree outside;
    outside.file("keep.txt");
    {
        TempTree tree;
        // Copied out, because the tree is gone by the time the path is checked.
        root = tree.root();
        tree.file("shut/inner/x.bak");
        tree.file("readonly/y.bak");
        tree.symlink("shut/out", outside.root());
        ::chmod(tree.native("shut/inner").c_str(), 0);
        ::chmod(tree.native("shut").c_str(), 0);
        ::chmod(tree.native("readonly").c_str(), 0555);
    }
    EXPECT_NE(::access(root.c_str(), F_OK), 0);
    EXPECT_TRUE(outside.exists("keep.txt"));  // a link out of the tree is removed, not followed
}

}  // namespace
}  // namespace velmora::test
