#include <gtest/gtest.h>

#include "platform/files/DosPath.h"
#include "platform/files/DriveTable.h"

namespace platform::files {
namespace {

struct Spelling {
    const char* written;
    const char* canonical;  // nullptr: not a DOS path
};

class DosPathParse : public ::testing::TestWithParam<Spelling> {};

TEST_P(DosPathParse, ReadsBackCanonical) {
    const Spelling& s = GetParam();
    const std::optional<DosPath> path = DosPath::parse(s.written);
    if (s.canonical == nullptr) {
        EXPECT_FALSE(path) << s.written;
    } else {
        ASSERT_TRUE(path) << s.written;
        EXPECT_EQ(path->text(), s.canonical);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DosPathParse,
                         ::testing::Values(Spelling{"c:\\", "c:\\"}, Spelling{"C:\\", "c:\\"},
                                           Spelling{"c:", "c:\\"}, Spelling{"c:\\home\\ann", "c:\\home\\ann"},
                                           Spelling{"c:\\home\\ann\\", "c:\\home\\ann"},
                                           // The root's path followed by "\" and a name.
                                           Spelling{"c:\\\\README.TXT", "c:\\README.TXT"},
                                           Spelling{"c:\\a\\..", "c:\\"}, Spelling{"c:\\..", "c:\\"},
                                           Spelling{"c:\\a\\.\\b\\..\\c", "c:\\a\\c"},
                                           Spelling{"d:\\my docs\\a b.txt", "d:\\my docs\\a b.txt"},
                                           Spelling{"c:\\Caf\xe9\\\xff\xfe", "c:\\Caf\xe9\\\xff\xfe"},
                                           // No native name holds "/" or NUL.
                                           Spelling{"c:\\a/b", nullptr},
                                           Spelling{"c:\\..\\..\\etc/passwd", nullptr},
                                           Spelling{"\\home", nullptr}, Spelling{"home", nullptr},
                                           Spelling{"1:\\", nullptr}, Spelling{"", nullptr}));

TEST(DosPath, ParentOfARootIsTheRoot) {
    EXPECT_EQ(DosPath::parse("c:\\")->parent().text(), "c:\\");
    EXPECT_EQ(DosPath::parse("c:\\a\\b")->parent().text(), "c:\\a");
    EXPECT_EQ(DosPath::parse("c:\\a")->parent().text(), "c:\\");
}

TEST(DosPath, HoldsMeansAtOrAbove) {
    EXPECT_TRUE(DosPath::holds("c:\\", "c:\\a"));
    EXPECT_TRUE(DosPath::holds("c:\\a", "c:\\a"));
    EXPECT_TRUE(DosPath::holds("c:\\a", "c:\\a\\b"));
    EXPECT_FALSE(DosPath::holds("c:\\a", "c:\\ab"));
    EXPECT_FALSE(DosPath::holds("c:\\a\\b", "c:\\a"));
    EXPECT_FALSE(DosPath::holds("c:\\", "d:\\a"));
}

TEST(DosPath, NamesHangBelowANativeRoot) {
    const DosPath path = *DosPath::parse("c:\\home\\ann");
    EXPECT_EQ(path.nativeUnder("/"), "/home/ann");
    EXPECT_EQ(path.nativeUnder("/srv/data"), "/srv/data/home/ann");
    EXPECT_EQ(DosPath::parse("c:\\")->nativeUnder("/"), "/");
    EXPECT_EQ(DosPath::parse("c:\\")->nativeUnder("/srv/data"), "/srv/data");
}

class DriveMapping : public ::testing::Test {
protected:
    DriveTable table{std::vector<Drive>{{'c', "c: [/]", "/", false},
                                        {'d', "d: [/home]", "/home", false},
                                        {'e', "e: [/media/a]b]", "/media/a]b", false},
                                        {'a', "a:", "", true}}};
};

TEST_F(DriveMapping, NativeAndBackRoundTrip) {
    const std::pair<const char*, const char*> cases[] = {
        {"c:\\", "/"},
        {"c:\\etc\\fstab", "/etc/fstab"},
        {"d:\\", "/home"},
        {"d:\\ann\\my notes.txt", "/home/ann/my notes.txt"},
        {"c:\\homes", "/homes"},  // not on d: although it begins with "/home"
        {"c:\\\xff\xfe\\x", "/\xff\xfe/x"},
    };
    for (const auto& [dos, native] : cases) {
        EXPECT_EQ(table.toNative(*table.parse(dos)), native) << dos;
        ASSERT_TRUE(table.toDos(native)) << native;
        EXPECT_EQ(table.toDos(native)->text(), dos) << native;
    }
}

TEST_F(DriveMapping, TheDriveListsTextStandsForItsDrive) {
    EXPECT_EQ(table.parse("c: [/]\\")->text(), "c:\\");
    EXPECT_EQ(table.parse("C: [/]\\tmp")->text(), "c:\\tmp");
    EXPECT_EQ(table.parse("d: [/home]\\ann")->text(), "d:\\ann");
    // A root whose own text holds "]" and "\" is still taken whole.
    EXPECT_EQ(table.parse("e: [/media/a]b]\\x")->text(), "e:\\x");
}

TEST_F(DriveMapping, WhatNoDosPathCanName) {
    EXPECT_FALSE(table.toDos("/home/ann/back\\slash"));
    EXPECT_FALSE(table.toDos("relative/path"));
    EXPECT_FALSE(table.toNative(*DosPath::parse("q:\\x")));  // no such drive
    EXPECT_FALSE(table.toNative(*DosPath::parse("a:\\x")));  // a floppy without a medium
}

}  // namespace
}  // namespace platform::files
