#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace parlor::test {

// A fresh folder of test files under the test temp dir, removed at the end of the test.
class TempAssetFolder {
public:
    explicit TempAssetFolder(std::string_view name) {
        static std::atomic<int> counter{0};
        _root = std::filesystem::path(::testing::TempDir()) /
                ("parlor-" + std::string(name) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
    }
    ~TempAssetFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    TempAssetFolder(const TempAssetFolder&) = delete;
    TempAssetFolder& operator=(const TempAssetFolder&) = delete;

    const std::filesystem::path& Root() const { return _root; }

    // Writes `text` to `relative` (with "/" separators), making its folders.
    std::filesystem::path Write(std::string_view relative, std::string_view text) const {
        const auto path = _root / std::filesystem::path(std::string(relative));
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        return path;
    }

private:
    std::filesystem::path _root;
};

}  // namespace parlor::test
