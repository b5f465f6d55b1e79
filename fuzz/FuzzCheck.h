// What a fuzz target does when an invariant breaks: it stops the run with the condition, where it
// stands and the bytes that broke it. Under libFuzzer that is a crash, so the input is kept; in the
// corpus tests (CorpusTest.cpp) it is a test failure that names the seed file.
// It checks nothing by itself and knows no target.
#pragma once

#include <string>
#include <string_view>

namespace velmora::fuzz {

class FuzzCheck {
public:
    // Thrown instead of aborting once throwOnFailure(true) is set. Not a std::exception, so that no
    // handler of the code under test can swallow it.
    struct Failure {
        std::string what;
    };

    static void throwOnFailure(bool enabled) noexcept;
    [[noreturn]] static void fail(const char* file, int line, const char* condition,
                                  const std::string& detail);
    // Bytes as a C string literal would write them, for messages: "a\\b\n\xff".
    static std::string quoted(std::string_view bytes);
};

}  // namespace velmora::fuzz

// The detail is only built when the condition does not hold.
#define FUZZ_CHECK(condition, detail)                                                                 \
    do {                                                                                              \
        if (!(condition)) ::velmora::fuzz::FuzzCheck::fail(__FILE__, __LINE__, #condition, (detail)); \
    } while (0)
