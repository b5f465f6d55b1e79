// A list of wildcards joined by ";" ("*.bak;*.tmp;chklist.*"), matched against file names the way a FAT
// drive matches them: ASCII letters in either case, "*" any run of characters, "?" exactly one character
// (one byte, or one UTF-8 sequence), and a trailing ".*" also matching a name without any extension
// ("chklist.*" takes "chklist"). Empty wildcards are ignored; a list of none matches no name.
//
// Built once per pattern, matched against every name of a drive: matching allocates nothing.
#pragma once

#include <array>
#include <cstdint>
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
    static bool matchesOne(const Wildcard& w, std::string_view name) noexcept;

    std::string text_;
    std::vector<Wildcard> wildcards_;
    // Which of the first 64 wildcards can take a name by its first character, by its last one or by its
    // last two (folded; two by a small hash), and which can take any: a name is tried against those
    // alone, mostly none or one.
    static constexpr std::size_t kIndexed = 64;
    static constexpr std::size_t kEndings = 1024;
    static std::size_t endingOf(unsigned char beforeLast, unsigned char last) noexcept {
        return (static_cast<std::size_t>(beforeLast) * 167 + last) % kEndings;
    }
    std::array<std::uint64_t, 256> byFirst_{};
    std::array<std::uint64_t, 256> byLast_{};
    std::array<std::uint64_t, kEndings> byEnding_{};
    std::uint64_t anyName_ = 0;
};

}  // namespace platform::files
