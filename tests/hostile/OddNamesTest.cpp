// Names a FAT drive never had, through the whole search and deletion: newlines, leading and trailing
// blanks, 255 bytes, bytes that are not UTF-8, "\" (which no DOS path can hold) and "~df" in every
// case, for files and for the directories they sit in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hostile/HostileProgram.h"

namespace velmora::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

class OddNamesTest : public HostileProgram {};

TEST_F(OddNamesTest, EveryNameThatADosPathCanHoldIsFoundAndDeletedTheOthersAreLeftAlone) {
    const std::string longest = std::string(251, 'a') + ".bak";  // 255 bytes, the most a name can have
    const std::string longDir = std::string(255, 'd');
    // Relative native path and the entry the result window shows for it.
    const std::vector<std::pair<std::string, std::string>> found = {
        {"line\nbreak.bak", "c:\\line\nbreak.bak"},
        {" lead.bak", "c:\\ lead.bak"},
        {"trail .bak", "c:\\trail .bak"},
        {longest, "c:\\" + longest},
        {"\xff\xfe.bak", "c:\\\xff\xfe.bak"},
        {"caf\xe9.bak", "c:\\caf\xe9.bak"},
        {"~dF2.bak", "c:\\~dF2.bak"},
        {"~Df3.bak", "c:\\~Df3.bak"},
        {"~DF4.bak", "c:\\~DF4.bak"},
        {"~d.bak", "c:\\~d.bak"},
        {"dir\nname/in.bak", "c:\\dir\nname\\in.bak"},
        {" /blank.bak", "c:\\ \\blank.bak"},
        {"trail /x.bak", "c:\\trail \\x.bak"},
        {longDir + "/" + longest, "c:\\" + longDir + "\\" + longest},
        {"\xc3/bad.bak", "c:\\\xc3\\bad.bak"},
        {"~df/inside.bak", "c:\\~df\\inside.bak"},  // the exclusion is for file names only
    };
    const std::vector<std::string> leftAlone = {
        "~df1.bak",          // passed over
        "~df.bak",           // passed over
        "x.bak ",            // the blank is part of the extension: no match
        "back\\slash.bak",   // no DOS path can name it
        "back\\dir/in.bak",  // nor anything below it
        "plain.txt",
    };
    for (const auto& [relative, entry] : found) tree.file(relative, 1);
    for (const std::string& relative : leftAlone) tree.file(relative, 1);

    search({1});
    std::vector<std::string> expected;
    for (const auto& [relative, entry] : found) expected.push_back(entry);
    EXPECT_THAT(entries(), UnorderedElementsAreArray(expected));
    EXPECT_EQ(statusLine(), "   Total wasted size :  " + std::to_string(found.size()) + "  bytes");
    EXPECT_TRUE(boxes().empty());

    deleteSelected();
    EXPECT_THAT(boxes(), ElementsAre(kKilled));
    for (const auto& [relative, entry] : found) EXPECT_FALSE(tree.exists(relative)) << entry;
    for (const std::string& relative : leftAlone) EXPECT_TRUE(tree.exists(relative)) << relative;
}

}  // namespace
}  // namespace velmora::test
