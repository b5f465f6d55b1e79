// A list of wildcards joined by ";" ("*.bak;*.tmp;chklist.*"), matched against file names the way a FAT
// drive matches them: ASCII letters in either case, "*" any run of characters, "?" exactly one character
// (one byte, or one UTF-8 sequence), and a trailing ".*" also matching a name without any extension
// ("chklist.*" takes "chklist"). Empty wildcards are ignored; a list of none matches no name.
//
// Built once per pattern, matched against every name of a drive: matching allocates nothing.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform::files {

class PatternList {
public:
    PatternList() = default;
    explicit PatternList(std::string_view patterns);

    bool matches(std::string_view name) const noexcept;
    const std::string& text() const noexcept { return text_; }

private:
    struct Wildcard {
        enum class Kind { literal, suffix, general };
        Kind kind = Kind::general;
        std::string folded;              // lower case; for `suffix` without the leading "*"
        bool extensionOptional = false;  // ends in ".*": the name without the extension matches too
    };
    static bool matchGeneral(std::string_view pattern, std::string_view name) noexcept;

    std::string text_;
    std::vector<Wildcard> wildcards_;
    // What a name must start or end with (folded) for some wildcard to take it, so that most names are
    // turned down at a glance; `anyName_` when a wildcard may take names of every kind.
    std::array<bool, 256> firstTaken_{};
    std::array<bool, 256> lastTaken_{};
    bool anyName_ = false;
};

}  // namespace platform::files
