#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/DirectoryOpener.h"
#include "support/TempTree.h"

namespace platform::files {
namespace {

using velmora::test::TempTree;

class DirectoryOpenerTest : public ::testing::TestWithParam<DirectoryOpener::Method> {
protected:
    TempTree tree;
    int open(std::vector<std::string> names, int flags = O_RDONLY) {
        const int fd = DirectoryOpener::open(tree.root(), names, flags, GetParam());
        if (fd >= 0) {
            ::close(fd);
        }
        return fd >= 0 ? 0 : -fd;
    }
};

TEST_P(DirectoryOpenerTest, OpensPlainDirectoriesOnly) {
    tree.dir("a/b");
    tree.file("a/file");
    tree.symlink("a/link", "b");
    tree.symlink("link", "a");
    if (open({}) == ENOSYS) {
        GTEST_SKIP() << "no openat2 in this kernel";
    }
    EXPECT_EQ(open({}), 0);
    EXPECT_EQ(open({"a", "b"}), 0);
    EXPECT_EQ(open({"a", "b"}, O_PATH), 0);
    EXPECT_EQ(open({"a", "missing"}), ENOENT);
    EXPECT_EQ(open({"a", "file"}), ENOTDIR);
    EXPECT_NE(open({"a", "link"}), 0);  // a link at the end
    EXPECT_NE(open({"link", "b"}), 0);  // a link on the way
    EXPECT_NE(open({"link", "b"}, O_PATH), 0);
}

INSTANTIATE_TEST_SUITE_P(Methods, DirectoryOpenerTest,
                         ::testing::Values(DirectoryOpener::Method::kernel, DirectoryOpener::Method::perName),
                         [](const auto& param) {
                             return param.param == DirectoryOpener::Method::kernel ? "Kernel" : "PerName";
                         });

}  // namespace
}  // namespace platform::files
