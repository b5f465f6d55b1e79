// Runs one fuzz target over every seed of its corpus, one test per seed file, so that the target's
// invariants are checked in every ordinary build and under the sanitizers, with any compiler.
// The corpus folder is compiled in (VELMORA_FUZZ_CORPUS).
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace velmora::fuzz {
namespace {

std::vector<std::string> seedFiles() {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(VELMORA_FUZZ_CORPUS)) {
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Seed : public ::testing::TestWithParam<std::string> {};

TEST_P(Seed, KeepsEveryInvariant) {
    std::ifstream file(std::string(VELMORA_FUZZ_CORPUS) + "/" + GetParam(), std::ios::binary);
    ASSERT_TRUE(file) << "cannot read the seed";
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    FuzzCheck::throwOnFailure(true);
    try {
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    } catch (const FuzzCheck::Failure& failure) {
        ADD_FAILURE() << failure.what;
    }
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, Seed, ::testing::ValuesIn(seedFiles()), testName);

}  // namespace
}  // namespace velmora::fuzz
