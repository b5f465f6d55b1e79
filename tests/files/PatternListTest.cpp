#include <gtest/gtest.h>

#include <string>

#include "platform/files/PatternList.h"

namespace platform::files {
namespace {

struct Case {
    const char* patterns;
    const char* name;
    bool matches;
};

class PatternListMatch : public ::testing::TestWithParam<Case> {};

TEST_P(PatternListMatch, MatchesAsAFatDrive) {
    const Case& c = GetParam();
    EXPECT_EQ(PatternList(c.patterns).matches(c.name), c.matches) << c.patterns << " / " << c.name;
}

const char* const kAllTypes = "*.bak;*.old;*.tmp;*.~mp;*.gid;mscreate.dir;chklist.*;file_id.diz;*.da0";

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternListMatch,
    ::testing::Values(
        // "*" any run, including none.
        Case{"*.bak", "x.bak", true}, Case{"*.bak", ".bak", true}, Case{"*.bak", "x.bak.txt", false},
        Case{"*.bak", "xbak", false}, Case{"*", "", true}, Case{"a*b*c", "aXXbYYc", true},
        Case{"a*b*c", "aXXbYY", false}, Case{"*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
        // Either case, in the name and in the pattern.
        Case{"*.bak", "OLD.BAK", true}, Case{"*.BaK", "old.bAk", true},
        Case{"MSCREATE.DIR", "mscreate.dir", true}, Case{"*.~mp", "Setup.~MP", true},
        // Whole names: a literal wildcard is no prefix or suffix match.
        Case{"file_id.diz", "file_id.diz", true}, Case{"file_id.diz", "xfile_id.diz", false},
        Case{"file_id.diz", "file_id.dizz", false},
        // "?" exactly one character; a UTF-8 sequence is one character.
        Case{"?.tmp", "a.tmp", true}, Case{"?.tmp", ".tmp", false}, Case{"?.tmp", "ab.tmp", false},
        Case{"?.tmp", "\xc3\xa9.tmp", true}, Case{"??.tmp", "\xc3\xa9.tmp", false},
        // Letters outside ASCII are compared as they are.
        Case{"\xc3\xa9*", "\xc3\x89t\xc3\xa9", false}, Case{"\xc3\xa9*", "\xc3\xa9t\xc3\xa9", true},
        // A trailing ".*" also takes a name without an extension.
        Case{"chklist.*", "chklist", true}, Case{"chklist.*", "CHKLIST.MS", true},
        Case{"chklist.*", "chklist.a.b", true}, Case{"chklist.*", "chklistx", false},
        Case{"*.*", "README", true}, Case{".*", "", true}, Case{"x.*;.*", "", true}, Case{"x.*", "", false},
        // Lists: any one wildcard; empty ones are ignored; none matches nothing.
        Case{kAllTypes, "report.DA0", true}, Case{kAllTypes, "chklist", true},
        Case{kAllTypes, "notes.txt", false}, Case{";;*.tmp;", "x.tmp", true}, Case{"", "x.tmp", false},
        Case{";", "x", false}));

// Past the first few dozen wildcards each one still takes its names, whatever its kind.
TEST(PatternList, EveryWildcardOfALongListTakesItsNames) {
    std::string list;
    for (int i = 0; i < 70; ++i) list += "*.e" + std::to_string(i) + ";";
    list += "late.txt;l?te.*;*x";
    const PatternList patterns(list);
    for (int i = 0; i < 70; ++i) {
        EXPECT_TRUE(patterns.matches("a.E" + std::to_string(i))) << i;
        EXPECT_FALSE(patterns.matches("a.e" + std::to_string(i) + "y")) << i;
    }
    EXPECT_TRUE(patterns.matches("LATE.TXT"));
    EXPECT_TRUE(patterns.matches("lute"));
    EXPECT_TRUE(patterns.matches("box"));
    EXPECT_FALSE(patterns.matches("lat.txt"));
}

TEST(PatternList, KeepsItsText) {
    EXPECT_EQ(PatternList(kAllTypes).text(), kAllTypes);
}

}  // namespace
}  // namespace platform::files
