#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class AssetCatalog;

// Reads the config assets of a catalogue label. Each is a JSON file
//   {"$id": "<32 hex digits>", "$type": "LivesConfig", ...its fields}
// handed whole to the reader registered for its $type. A bad file is reported and skipped;
// the others still load.
class ConfigAssetLoader {
public:
    // `file` is the catalogue-relative path, for the reader's own messages.
    using Reader = std::function<void(const nlohmann::json& config, const std::string& file)>;

    struct FileError {
        std::string file;     // catalogue-relative path of the config
        std::string message;  // starts with the file
    };

    struct Report {
        int loaded = 0;
        std::vector<FileError> errors;
    };

    explicit ConfigAssetLoader(const AssetCatalog& catalog);  // the catalogue must outlive the loader

    // std::invalid_argument when `type` already has a reader.
    void RegisterReader(std::string type, Reader reader);
    bool HasReader(std::string_view type) const;

    // Reads every config entry carrying `label`, in catalogue order. Throws AssetError when
    // no entry carries the label at all.
    Report LoadByLabel(std::string_view label) const;

    static bool IsValidId(std::string_view id);  // 32 hex digits, not all zero

private:
    const AssetCatalog& _catalog;
    std::unordered_map<std::string, Reader> _readers;
};

}  // namespace engine
