/*
 * Cuts the input at NUL bytes into views of the caller's bytes, without copying them.
 */
#include "fuzz/FuzzInput.h"

namespace velmora::fuzz {

std::vector<std::string_view> FuzzInput::fields(std::size_t most) const {
    std::vector<std::string_view> out;
    std::string_view rest = text_;
    // One place stays free for the rest: with `most` 2, a NUL b NUL c gives "a", then b NUL c.
    while (out.size() + 1 < most) {
        const std::size_t cut = rest.find('\0');
        if (cut == std::string_view::npos) {
            break;
        }
        out.push_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 1);
    }
    out.push_back(rest);
    return out;
}

}  // namespace velmora::fuzz
