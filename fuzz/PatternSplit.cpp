// Fuzz target: how a wildcard list splits at ";". Input: the list, then names, each after a NUL.
// Checks that a list matches a name exactly when one of its wildcards alone does, whatever their
// order, repeats and empty places, and that the list keeps its text as it was written.
#include <algorithm>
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

std::vector<std::string_view> pieces(std::string_view list) {
    std::vector<std::string_view> out;
    for (;;) {
        const std::size_t cut = list.find(';');
        out.push_back(list.substr(0, cut));
        if (cut == std::string_view::npos) return out;
        list.remove_prefix(cut + 1);
    }
}

std::string joined(const std::vector<std::string_view>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = velmora::fuzz::FuzzInput(data, size).fields(9);
    const std::string_view list = fields[0];

    const PatternList patterns(list);
    FUZZ_CHECK(patterns.text() == list, "list " + FuzzCheck::quoted(list));

    std::vector<std::string_view> parts = pieces(list);
    std::vector<PatternList> alone;
    for (const std::string_view part : parts) alone.emplace_back(part);
    std::vector<std::string_view> reversed(parts.rbegin(), parts.rend());
    const PatternList backwards(joined(reversed, ";"));
    const PatternList padded(";" + joined(parts, ";;") + ";" + joined(parts, ";"));

    for (std::size_t i = 1; i < std::max<std::size_t>(fields.size(), 2); ++i) {
        const std::string_view name = velmora::fuzz::FuzzInput::field(fields, i);
        const std::string detail = "list " + FuzzCheck::quoted(list) + ", name " + FuzzCheck::quoted(name);
        const bool matches = patterns.matches(name);
        const bool anyAlone = std::any_of(alone.begin(), alone.end(),
                                          [&](const PatternList& one) { return one.matches(name); });
        FUZZ_CHECK(matches == anyAlone, detail);
        FUZZ_CHECK(backwards.matches(name) == matches, detail);
        FUZZ_CHECK(padded.matches(name) == matches, detail);
        FUZZ_CHECK(!matches ||
                       std::any_of(parts.begin(), parts.end(), [](std::string_view p) { return !p.empty(); }),
                   detail + ": a list of empty wildcards matched");
    }
    return 0;
}
