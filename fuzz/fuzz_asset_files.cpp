// Feeds arbitrary text as the asset catalogue and as one config asset it lists. Nothing may crash:
// a bad catalogue is an AssetError, a bad config is reported and skipped.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/ConfigAssetLoader.h"

namespace {
// The temporary stream closes at the end of its statement, so the text is flushed before the file
// is read.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const fs::path root = parlor::fuzz::FuzzScratch::Folder() / "assets";
    // Without this, files written for the previous input would carry over into this one.
    fs::remove_all(root);

    Write(root / engine::AssetCatalog::CatalogPath, text);
    try {
        // Constructing the catalogue is the whole check; an exception other than AssetError
        // escapes and ends the run as a failure.
        engine::AssetCatalog catalog(root);
    } catch (const engine::AssetError&) {
    }

    // A well-formed catalogue now replaces the fuzzed one, so the same bytes reach the config
    // loader as the one file it lists.
    const nlohmann::json entries = {{"entries",
                                     {{{"address", "0123456789abcdef0123456789abcdef"},
                                       {"labels", {"configs"}},
                                       {"kind", "config"},
                                       {"file", "Configs/Fuzzed.json"}}}}};
    Write(root / engine::AssetCatalog::CatalogPath, entries.dump());
    Write(root / "Configs/Fuzzed.json", text);
    engine::AssetCatalog catalog(root);
    engine::ConfigAssetLoader loader(catalog);
    loader.RegisterReader("Fuzzed", [](const nlohmann::json&, const std::string&) {});
    const auto report = loader.LoadByLabel("configs");
    // One entry carries the label, so one outcome must come back: loaded 1 with no errors, or
    // loaded 0 with one error.
    if (report.loaded + static_cast<int>(report.errors.size()) != 1) std::abort();
    return 0;
}
