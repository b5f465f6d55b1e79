// Fuzz target: a wildcard list against a name, as the file list matches them.
// Input: the list, NUL, the name.
// Checks the answer against a plain matcher that tries every way of splitting the name (where that
// matcher counts characters the same way: ASCII wildcards, or a name without UTF-8 lead bytes), and
// that the answer is the same whatever the ASCII case of the name or of the list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "platform/files/PatternList.h"

namespace {

using platform::files::PatternList;
using velmora::fuzz::FuzzCheck;

// Beyond this many cells the plain matcher is too slow to run on every input.
constexpr std::size_t kMostCells = 1 << 18;

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <class Map>
std::string mapped(std::string_view text, Map map) {
    std::string out(text);
    for (char& c : out) c = map(c);
    return out;
}

bool isLead(char c) {
    return static_cast<unsigned char>(c) >= 0xC0;
}
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A name's characters: a lead byte with the continuation bytes after it, four bytes at most, or a
// single byte.
std::vector<std::string_view> characters(std::string_view name) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < name.size();) {
        std::size_t end = i + 1;
        if (isLead(name[i])) {
            while (end < name.size() && end - i < 4 && isContinuation(name[end])) ++end;
        }
        out.push_back(name.substr(i, end - i));
        i = end;
    }
    return out;
}

// Whether `wildcard` matches the whole of `chars`: "*" any run, "?" one character, any other byte
// itself in either ASCII case.
bool plainMatch(std::string_view wildcard, const std::vector<std::string_view>& chars) {
    const std::size_t p = wildcard.size();
    const std::size_t n = chars.size();
    // rest[j]: whether wildcard[i..] matches chars[j..], for the i of the row being filled.
    std::vector<char> rest(n + 1, 0);
    rest[n] = 1;
    for (std::size_t i = p; i-- > 0;) {
        std::vector<char> row(n + 1, 0);
        for (std::size_t j = n + 1; j-- > 0;) {
            const char w = wildcard[i];
            if (w == '*') {
                row[j] = rest[j] || (j < n && row[j + 1]);
            } else if (w == '?') {
                row[j] = j < n && rest[j + 1];
            } else {
                row[j] =
                    j < n && chars[j].size() == 1 && lowerAscii(chars[j][0]) == lowerAscii(w) && rest[j + 1];
            }
        }
        rest = std::move(row);
    }
    return rest[0] != 0;
}

// One wildcard as a FAT drive takes it: a trailing ".*" also stands for no extension at all.
bool plainMatchOne(std::string_view wildcard, std::string_view name) {
    const std::vector<std::string_view> chars = characters(name);
    if (plainMatch(wildcard, chars)) return true;
    return wildcard.size() >= 2 && wildcard.ends_with(".*") && name.find('.') == std::string_view::npos &&
           plainMatch(wildcard.substr(0, wildcard.size() - 2), chars);
}

bool isAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

bool hasLead(std::string_view text) {
    for (const char c : text) {
        if (isLead(c)) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = velmora::fuzz::FuzzInput(data, size).fields(2);
    const std::string_view list = velmora::fuzz::FuzzInput::field(fields, 0);
    const std::string_view name = velmora::fuzz::FuzzInput::field(fields, 1);
    const std::string detail = "list " + FuzzCheck::quoted(list) + ", name " + FuzzCheck::quoted(name);

    const PatternList patterns(list);
    const bool matches = patterns.matches(name);
    FUZZ_CHECK(patterns.matches(name) == matches, detail);

    FUZZ_CHECK(patterns.matches(mapped(name, upperAscii)) == matches, detail);
    FUZZ_CHECK(patterns.matches(mapped(name, lowerAscii)) == matches, detail);
    FUZZ_CHECK(PatternList(mapped(list, upperAscii)).matches(name) == matches, detail);
    FUZZ_CHECK(PatternList(mapped(list, lowerAscii)).matches(name) == matches, detail);

    // The plain matcher, one ";"-separated wildcard at a time.
    if ((isAscii(list) || !hasLead(name)) && list.size() * (name.size() + 1) <= kMostCells) {
        bool expected = false;
        std::string_view rest = list;
        while (!expected && !rest.empty()) {
            const std::size_t cut = rest.find(';');
            const std::string_view one = rest.substr(0, cut);
            rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
            expected = !one.empty() && plainMatchOne(one, name);
        }
        FUZZ_CHECK(matches == expected, detail + (expected ? ": should match" : ": should not match"));
    }
    return 0;
}
