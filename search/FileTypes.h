// The nine kinds of leftover file: each row binds a check box and a numbered Clean menu item of
// the main window to one wildcard.
#pragma once

#include <array>
#include <string_view>

namespace search {

struct FileType {
    int index;                  // 1 to 9
    std::string_view checkBox;  // "Check1" ... "Check9"
    std::string_view menuItem;  // "Clean_Bak" ... "Clean_da0"
    std::string_view wildcard;
};

inline constexpr std::array<FileType, 9> kFileTypes{{
    {1, "Check1", "Clean_Bak", "*.bak"},
    {2, "Check2", "Clean_Old", "*.old"},
    {3, "Check3", "Clean_Tmp", "*.tmp"},
    {4, "Check4", "Clean_mp", "*.~mp"},
    {5, "Check5", "Clean_Gid", "*.gid"},
    {6, "Check6", "Clean_Dir", "mscreate.dir"},
    {7, "Check7", "Clean_Diz", "file_id.diz"},
    {8, "Check8", "Clean_Chk", "chklist.*"},
    {9, "Check9", "Clean_da0", "*.da0"},
}};

// The pattern list the all-types option searches with: a fixed text, not built from the table.
inline constexpr std::string_view kAllTypesPatternList =
    "*.bak;*.old;*.tmp;*.~mp;*.gid;mscreate.dir;chklist.*;file_id.diz;*.da0";

}  // namespace search
