#include <gtest/gtest.h>

#include "files/FilesTestHelpers.h"
#include "platform/files/FaultInjectingFileSystem.h"
#include "support/TempTree.h"

namespace platform::files {
namespace {

using Op = FaultInjectingFileSystem::Operation;
using velmora::test::errorOf;
using velmora::test::TempTree;

class FaultInjectingFileSystemTest : public ::testing::Test {
protected:
    TempTree tree;
    FaultInjectingFileSystem fs{tree.fileSystem()};
    void SetUp() override {
        tree.file("a/in-use.bak");
        tree.file("a/free.bak");
        tree.file("locked/inside/x.bak");
    }
};

TEST_F(FaultInjectingFileSystemTest, AFileInUseCannotBeDeleted) {
    fs.failPath(Op::kill, "c:\\a\\in-use.bak", kPermissionDenied);
    EXPECT_EQ(errorOf([&] { fs.setAttrNormal("c:\\a\\in-use.bak"); }), 0);
    EXPECT_EQ(errorOf([&] { fs.kill("C:\\a\\in-use.bak"); }), kPermissionDenied);
    EXPECT_TRUE(tree.exists("a/in-use.bak"));
    fs.kill("c:\\a\\free.bak");
    EXPECT_FALSE(tree.exists("a/free.bak"));
}

TEST_F(FaultInjectingFileSystemTest, AWriteProtectedMediumRefusesEveryChange) {
    for (Op op : {Op::setAttrNormal, Op::kill}) {
        fs.failPath(op, "c:\\", kPermissionDenied);
    }
    EXPECT_EQ(errorOf([&] { fs.setAttrNormal("c:\\a\\free.bak"); }), kPermissionDenied);
    EXPECT_EQ(errorOf([&] { fs.kill("c:\\a\\free.bak"); }), kPermissionDenied);
    EXPECT_EQ(fs.readDirectory("c:\\a")->files.size(), 2u);
    EXPECT_TRUE(tree.exists("a/free.bak"));
}

TEST_F(FaultInjectingFileSystemTest, ADirectoryThatCannotBeRead) {
    fs.failPath(Op::readDirectory, "c:\\locked", kPathNotFound);
    EXPECT_EQ(fs.readDirectory("c:\\")->subdirs, (std::vector<std::string>{"a", "locked"}));
    EXPECT_EQ(errorOf([&] { fs.readDirectory("c:\\locked"); }), kPathNotFound);
    EXPECT_EQ(errorOf([&] { fs.readDirectory("c:\\locked\\inside"); }), kPathNotFound);
    EXPECT_EQ(errorOf([&] { fs.readDirectory("c:\\lockedx"); }), kPathNotFound);  // the real error: not there
    EXPECT_EQ(errorOf([&] { fs.readDirectory("c:\\a"); }), 0);
}

TEST_F(FaultInjectingFileSystemTest, TheNthCallFromNowOn) {
    fs.readDirectory("c:\\");
    fs.failNthCall(Op::fileLen, 2, kFileNotFound);
    EXPECT_EQ(errorOf([&] { fs.fileLen("c:\\a\\free.bak"); }), 0);
    EXPECT_EQ(errorOf([&] { fs.fileLen("c:\\a\\free.bak"); }), kFileNotFound);
    EXPECT_EQ(errorOf([&] { fs.fileLen("c:\\a\\free.bak"); }), 0);
    EXPECT_EQ(fs.calls(Op::fileLen), 3);
    EXPECT_EQ(fs.calls(Op::readDirectory), 1);
}

TEST_F(FaultInjectingFileSystemTest, DrivesAndTheStepToTheParent) {
    fs.failPath(Op::probeDrive, "c:", kDiskNotReady);
    EXPECT_EQ(errorOf([&] { fs.probeDrive(fs.drives().front().text); }), kDiskNotReady);
    // The step to the parent at a root fails instead of staying there.
    fs.failNthCall(Op::resolveDirectory, 1, kPathNotFound);
    EXPECT_EQ(errorOf([&] { fs.resolveDirectory("c:\\\\..", "c:\\"); }), kPathNotFound);
    EXPECT_EQ(fs.resolveDirectory("c:\\\\..", "c:\\"), "c:\\");
    fs.failNthCall(Op::curDir, 1, kPathNotFound);
    EXPECT_EQ(errorOf([&] { fs.curDir(); }), kPathNotFound);
    fs.clearFaults();
    EXPECT_EQ(errorOf([&] { fs.probeDrive("c:"); }), 0);
}

}  // namespace
}  // namespace platform::files
