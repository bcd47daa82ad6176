#pragma once

#include <string>
#include <utility>

namespace engine {

// What the platform tells about the running application: its product name, version text and
// the platform it runs on, as a stand-in whose answers the host or a test sets. Main thread only.
class ApplicationInfo {
public:
    ApplicationInfo(std::string productName, std::string version, std::string platform)
        : _productName(std::move(productName)), _version(std::move(version)), _platform(std::move(platform)) {}

    const std::string& ProductName() const { return _productName; }
    const std::string& Version() const { return _version; }
    const std::string& Platform() const { return _platform; }

    void SetProductName(std::string name) { _productName = std::move(name); }
    void SetVersion(std::string version) { _version = std::move(version); }
    void SetPlatform(std::string platform) { _platform = std::move(platform); }

private:
    std::string _productName;
    std::string _version;
    std::string _platform;
};

}  // namespace engine
