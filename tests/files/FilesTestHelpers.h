// Small helpers shared by the file service tests.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/files/FileSystem.h"

namespace velmora::test {

// The run-time error number that `call` fails with, or 0 when it succeeds.
template <class Call>
int errorOf(Call&& call) {
    try {
        call();
    } catch (const platform::Error& e) {
        return e.number();
    }
    return 0;
}

inline std::vector<std::string> fileNames(const platform::files::Listing& listing) {
    std::vector<std::string> names;
    for (const auto& file : listing.files) {
        names.push_back(file.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

inline mode_t modeOf(const std::string& native) {
    struct stat st {};
    ::lstat(native.c_str(), &st);
    return st.st_mode & 07777;
}

}  // namespace velmora::test
