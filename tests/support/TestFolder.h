#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace parlor::test {

// An empty folder of the running test's own under the system's temporary folder: `prefix`, the
// process and the test's name, so parallel runs and tests never share one. Whatever was there is
// removed first; the caller removes it when done.
inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace parlor::test
