// How the fuzz targets read their input: the bytes as text, cut into fields at NUL bytes, which no
// file name, DOS path or wildcard of a real drive holds. Seed files are written the same way
// (printf 'pattern\0name').
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : text_(reinterpret_cast<const char*>(data), size) {}

    std::string_view text() const noexcept { return text_; }
    // The fields between NUL bytes, at most `most`; the last one takes the rest, NULs included.
    std::vector<std::string_view> fields(std::size_t most) const;
    // Field i, or empty text when there are fewer fields.
    static std::string_view field(const std::vector<std::string_view>& fields, std::size_t i) {
        return i < fields.size() ? fields[i] : std::string_view{};
    }

private:
    std::string_view text_;
};

}  // namespace velmora::fuzz
