/*
 * Turns a broken check into one message and ends the run by exception or abort, as a process-wide
 * flag says; quoted() keeps raw bytes readable in that message.
 */
#include "fuzz/FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

namespace velmora::fuzz {

namespace {

bool throwing = false;

}  // namespace

void FuzzCheck::throwOnFailure(bool enabled) noexcept {
    throwing = enabled;
}

void FuzzCheck::fail(const char* file, int line, const char* condition, const std::string& detail) {
    std::string what = std::string(file) + ":" + std::to_string(line) + ": " + condition + " does not hold";
    if (!detail.empty()) {
        what += "\n  " + detail;
    }
    // Neither way out returns to the caller, as [[noreturn]] promises; the throw skips stderr, so
    // the message travels only in Failure.
    if (throwing) {
        throw Failure{what};
    }
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

std::string FuzzCheck::quoted(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : bytes) {
        // Unsigned first, since a negative char shifted right would index before kHex; byte 0xff
        // gives digits 15 and 15.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (u < 0x20 || u >= 0x7f) {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace velmora::fuzz
