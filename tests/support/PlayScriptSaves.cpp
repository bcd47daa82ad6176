/*
 * Puts a prepared save into a test's data folder and adjusts it there. The install step copies a
 * fixture over prefs.json; both setters go through EditSavedMeta, which unpacks the meta
 * container, hands it to a callback and writes it back. The setters work on an existing
 * prefs.json, so a save has to be installed first.
 */
#include "support/PlayScriptSaves.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "support/TestPaths.h"

namespace parlor::test {

void InstallPlayScriptSave(const std::string& name, const std::filesystem::path& dataFolder) {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(PARLOR_TEST_FIXTURES) / "Saves" / "PlayScripts" / name;
    if (!fs::exists(source)) throw std::runtime_error("no fixture save " + source.string());
    fs::create_directories(dataFolder);
    // A backup left here would belong to the save being replaced.
    fs::remove(dataFolder / "prefs.json.bak");
    fs::copy_file(source, dataFolder / "prefs.json", fs::copy_options::overwrite_existing);
}

namespace {

// Runs `edit` on the meta container of the data folder's save and stores the result.
template <class Edit>
void EditSavedMeta(const std::filesystem::path& dataFolder, Edit edit) {
    const std::filesystem::path prefsPath = dataFolder / "prefs.json";
    nlohmann::json prefs = nlohmann::json::parse(std::ifstream(prefsPath));
    // A reference into `prefs`, so assigning to it below changes the document that is written out.
    nlohmann::json& stored = prefs["entries"]["Container_GameMetaModelContainer"]["v"];
    // The container is kept as JSON text inside the outer JSON, hence a second parse here and a
    // dump to a string afterwards.
    nlohmann::json meta = nlohmann::json::parse(stored.get<std::string>());
    // Nothing has been written yet, so an edit that throws leaves the save and its backup as they
    // were.
    edit(meta);
    stored = meta.dump();
    std::filesystem::remove(dataFolder / "prefs.json.bak");
    std::ofstream(prefsPath) << prefs.dump();
}

}  // namespace

void SetSavedLevelIndex(const std::filesystem::path& dataFolder, int miniGameType, int levelIndex) {
    EditSavedMeta(dataFolder, [&](nlohmann::json& meta) {
        bool found = false;
        for (nlohmann::json& sequence : meta["LevelProgressionModel"]["LevelSequenceModels"])
            if (sequence["MiniGameType"] == miniGameType) {
                sequence["CurrentLevelIndex"] = levelIndex;
                found = true;
            }
        if (!found) throw std::runtime_error("no progression of game " + std::to_string(miniGameType) + " in the save");
    });
}

void SetSavedResource(const std::filesystem::path& dataFolder, const std::string& resource, int amount) {
    // A resource the save does not hold yet is added, where a missing level progression throws.
    EditSavedMeta(dataFolder, [&](nlohmann::json& meta) { meta["InventoryModel"]["Resources"][resource] = amount; });
}

}  // namespace parlor::test
