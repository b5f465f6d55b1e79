/*
 * Splits DOS path text into names and joins them again, in DOS form or below a native root.
 * Parsing resolves "." and ".." on the names alone, so a parsed path cannot climb above its root.
 * The public constructor takes its names unchecked, so its callers must bring names that already
 * keep these rules.
 */
#include "platform/files/DosPath.h"

namespace platform::files {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

DosPath::DosPath(char letter, std::vector<std::string> names)
    : letter_(lower(letter)), names_(std::move(names)) {}

std::optional<DosPath> DosPath::parse(std::string_view text) {
    if (text.size() < 2 || !isAsciiLetter(text[0]) || text[1] != ':') {
        return std::nullopt;
    }
    return parse(text[0], text.substr(2));
}

std::optional<DosPath> DosPath::parse(char letter, std::string_view rest) {
    if (!isAsciiLetter(letter)) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    while (!rest.empty()) {
        const std::size_t cut = rest.find('\\');
        const std::string_view name = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
        if (name.empty() || name == ".") {
            continue;
        }
        // For "\a\..\..\b" the list goes from a to empty, stays empty, and ends as b.
        if (name == "..") {
            if (!names.empty()) {
                names.pop_back();
            }
            continue;
        }
        // Either byte would change the native path built later: "/" would split the name in two,
        // and NUL would end the C string early.
        if (name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
            return std::nullopt;
        }
        names.emplace_back(name);
    }
    return DosPath(letter, std::move(names));
}

std::string DosPath::text() const {
    std::string out{letter_, ':'};
    if (names_.empty()) {
        out += '\\';
    }
    for (const std::string& name : names_) {
        out += '\\';
        out += name;
    }
    return out;
}

std::string DosPath::nativeUnder(std::string_view root) const {
    std::string out(root);
    for (const std::string& name : names_) {
        if (out.empty() || out.back() != '/') {
            out += '/';
        }
        out += name;
    }
    return out;
}

bool DosPath::holds(std::string_view dir, std::string_view path) noexcept {
    if (dir.empty() || !path.starts_with(dir)) {
        return false;
    }
    // The prefix must end at a separator, so "c:\a" holds "c:\a\b" but not "c:\ab". A root such as
    // "c:\" brings the separator itself.
    return path.size() == dir.size() || dir.back() == '\\' || path[dir.size()] == '\\';
}

DosPath DosPath::parent() const {
    DosPath up = *this;
    if (!up.names_.empty()) {
        up.names_.pop_back();
    }
    return up;
}

}  // namespace platform::files
