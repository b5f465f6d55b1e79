// A DOS path taken apart: a drive letter and the names below the drive's root ("c:\home\ann" is 'c' with
// "home", "ann"). It knows the DOS spelling and how the names hang below a native root; it does not know
// which drives exist (DriveTable does) and never touches the disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::files {

class DosPath {
public:
    DosPath() = default;
    DosPath(char letter, std::vector<std::string> names);

    // Parses "x:" followed by names separated by "\" ("c:\a\b", "C:\a\", "c:\\a"): empty names from a doubled
    // or trailing "\" and "." are dropped, ".." takes back the name before it (a root stays). Names are
    // bytes, kept as they are. Fails for text without a drive letter and for a name holding "/" or NUL, which
    // no native name can.
    static std::optional<DosPath> parse(std::string_view text);
    // The same for the part after the drive: `rest` is what follows "c:" (or the drive list's "c: [/]").
    static std::optional<DosPath> parse(char letter, std::string_view rest);

    // A drive letter, or any ASCII letter, in lower case; other bytes as they are.
    static char lower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    char letter() const noexcept { return letter_; }  // lower case
    const std::vector<std::string>& names() const noexcept { return names_; }
    bool isRoot() const noexcept { return names_.empty(); }

    // "c:\" at a root, else "c:\a\b" without a trailing "\".
    std::string text() const;
    // The native path below `root` ("/" or "/home"): "/a/b", "/home/a/b".
    std::string nativeUnder(std::string_view root) const;
    // The directory holding this entry; a root is its own parent.
    DosPath parent() const;

    // Whether the directory `dir` is `path` or lies above it, both written as text() writes them.
    static bool holds(std::string_view dir, std::string_view path) noexcept;

    friend bool operator==(const DosPath&, const DosPath&) = default;

private:
    char letter_ = 'c';
    std::vector<std::string> names_;
};

}  // namespace platform::files
