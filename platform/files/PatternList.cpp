/*
 * Compiles a ";" list into folded wildcards and tests names against them. The constructor sorts
 * each wildcard into a literal, a suffix or a general pattern, and enters the first 64 in bit
 * tables by the bytes a matching name must have. matches() combines the table entries for a name
 * into a set of candidates and runs matchesOne() on those, then on the wildcards beyond the
 * tables. The tables may name a wildcard that does not match, but must not miss one that does.
 */
#include "platform/files/PatternList.h"

#include <algorithm>
#include <array>

namespace platform::files {

namespace {

// Folds A to Z alone, whatever the locale; bytes of 0x80 and above map to themselves, so UTF-8
// sequences are compared exactly.
constexpr std::array<unsigned char, 256> makeFoldTable() {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return table;
}
constexpr std::array<unsigned char, 256> kFold = makeFoldTable();

unsigned char fold(char c) noexcept {
    return kFold[static_cast<unsigned char>(c)];
}

bool isContinuation(char c) noexcept {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of the character that starts at name[i]: a UTF-8 sequence counts as one, a stray byte as one.
std::size_t characterLength(std::string_view name, std::size_t i) noexcept {
    // The bytes C3 A9 count as one character of length 2, and a lone 80 as one of length 1. A
    // sequence cut short by the end of the name stops there.
    std::size_t end = i + 1;
    if (static_cast<unsigned char>(name[i]) >= 0xC0) {
        while (end < name.size() && end - i < 4 && isContinuation(name[end])) {
            ++end;
        }
    }
    return end - i;
}

// The first argument must already be lower case, since only the second is folded here.
bool equalFolded(std::string_view folded, std::string_view name) noexcept {
    if (folded.size() != name.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (static_cast<unsigned char>(folded[i]) != fold(name[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

PatternList::PatternList(std::string_view patterns) : text_(patterns) {
    while (!patterns.empty()) {
        const std::size_t cut = patterns.find(';');
        const std::string_view one = patterns.substr(0, cut);
        patterns = cut == std::string_view::npos ? std::string_view{} : patterns.substr(cut + 1);
        if (one.empty()) {
            continue;
        }
        Wildcard w;
        for (char c : one) {
            w.folded += static_cast<char>(fold(c));
        }
        w.extensionOptional = w.folded.size() >= 2 && w.folded.ends_with(".*");
        // "*.bak" becomes the suffix ".bak" and "*" the empty suffix, which fits every name. "*.*"
        // and "chklist.*" stay general, the first because of its second star.
        const std::size_t firstWild = w.folded.find_first_of("*?");
        if (firstWild == std::string::npos) {
            w.kind = Wildcard::Kind::literal;
        } else if (firstWild == 0 && w.folded[0] == '*' &&
                   w.folded.find_first_of("*?", 1) == std::string::npos) {
            w.kind = Wildcard::Kind::suffix;
            w.folded.erase(0, 1);
        }
        if (wildcards_.size() < kIndexed) {
            // The bit number is the wildcard's place in wildcards_, so it has to be taken before
            // the push_back below.
            const std::uint64_t bit = std::uint64_t{1} << wildcards_.size();
            const auto index = [](char c) { return static_cast<unsigned char>(c); };
            if (w.kind == Wildcard::Kind::suffix) {
                const std::size_t n = w.folded.size();
                if (n == 0) {
                    anyName_ |= bit;
                } else if (n == 1) {
                    byLast_[index(w.folded.back())] |= bit;
                } else {
                    // For ".bak" the bytes 'a' (97) and 'k' (107) give (97 * 167 + 107) % 1024 =
                    // 946. Other endings may share that slot, which costs a needless comparison
                    // but no wrong answer.
                    byEnding_[endingOf(index(w.folded[n - 2]), index(w.folded[n - 1]))] |= bit;
                }
            } else if (w.folded[0] == '*' || w.folded[0] == '?') {
                anyName_ |= bit;
            } else {
                byFirst_[index(w.folded[0])] |= bit;
            }
        }
        wildcards_.push_back(std::move(w));
    }
}

bool PatternList::matches(std::string_view name) const noexcept {
    if (name.empty()) {
        // No character to go by (".*" takes it, as a name without an extension): every wildcard is tried.
        return std::ranges::any_of(wildcards_, [&](const Wildcard& w) { return matchesOne(w, name); });
    }
    std::uint64_t candidates = anyName_ | byFirst_[fold(name.front())] | byLast_[fold(name.back())];
    if (name.size() >= 2) {
        candidates |= byEnding_[endingOf(fold(name[name.size() - 2]), fold(name.back()))];
    }
    // Each round clears the lowest set bit: candidates 1010 in binary try wildcard 1, then
    // wildcard 3. The loop ends at zero, for which __builtin_ctzll has no defined result.
    for (; candidates != 0; candidates &= candidates - 1) {
        if (matchesOne(wildcards_[static_cast<std::size_t>(__builtin_ctzll(candidates))], name)) {
            return true;
        }
    }
    for (std::size_t i = kIndexed; i < wildcards_.size(); ++i) {
        if (matchesOne(wildcards_[i], name)) {
            return true;
        }
    }
    return false;
}

bool PatternList::matchesOne(const Wildcard& w, std::string_view name) noexcept {
    switch (w.kind) {
        case Wildcard::Kind::literal:
            return equalFolded(w.folded, name);
        case Wildcard::Kind::suffix:
            return name.size() >= w.folded.size() &&
                   equalFolded(w.folded, name.substr(name.size() - w.folded.size()));
        case Wildcard::Kind::general:
            // "chklist.*" fails on "chklist" for want of a dot, so the name is tried again with
            // the last two pattern characters cut off.
            return matchGeneral(w.folded, name) ||
                   (w.extensionOptional && name.find('.') == std::string_view::npos &&
                    matchGeneral(std::string_view(w.folded).substr(0, w.folded.size() - 2), name));
    }
    return false;
}

// Greedy match with one point of return: on a mismatch, the last "*" takes one more character. Linear for
// the usual wildcards, never worse than pattern length times name length.
bool PatternList::matchGeneral(std::string_view pattern, std::string_view name) noexcept {
    // "a*bc" on "abbc": the star is noted at n = 1, "b" matches, then "c" meets the second "b".
    // The star takes one character, matching resumes at n = 2, and "bc" fits the rest.
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n += characterLength(name, n);
        } else if (p < pattern.size() && static_cast<unsigned char>(pattern[p]) == fold(name[n])) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            // Moves by whole characters, so that a "?" after the star is not tried from the middle
            // of a UTF-8 sequence.
            starN += characterLength(name, starN);
            n = starN;
        } else {
            return false;
        }
    }
    // Stars left over stand for empty runs: "a*" takes "a".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace platform::files
