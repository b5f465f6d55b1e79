// A file list's pattern: wildcards joined by ";", matched against a file name case-insensitively
// as on a FAT drive ("*" any run, "?" one character; "name.*" also matches "name").
// Matching allocates nothing: it runs on every file name of a whole drive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::files {

class PatternList {
public:
    PatternList() = default;
    explicit PatternList(std::string_view patterns);

    bool matches(std::string_view name) const;

private:
    std::vector<std::string> wildcards_;  // lower case
};

}  // namespace platform::files
