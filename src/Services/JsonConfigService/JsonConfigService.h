#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Game/Core/IMiniGameLevelData.h"
#include "Game/Core/LevelSequenceData.h"
#include "Game/Core/MiniGameType.h"
#include "Services/JsonConfigService/LevelTypeMap.h"
#include "Utilities/Guid.h"

namespace parlor {

class GameLevelProvider;
class ICrashlyticsService;
template <class T>
class JsonConfigFileHandle;

// Reads the level sequences and level files of the streaming-assets folder "Configs" on demand.
// A sequence is read once per run and kept (a broken one as an empty sequence, reported once);
// a level file is read anew on every request, so each caller gets a record of its own.
class JsonConfigService final : public VTService<> {
public:
    static constexpr const char* ConfigsBaseFolder = "Configs";
    static constexpr const char* SequencesSubFolder = "Sequences";
    static constexpr const char* SequencesRelativeFolder = "Configs/Sequences";

    JsonConfigService();
    ~JsonConfigService() override;

    // The level-data class of each mini-game; games register theirs before levels are read.
    LevelTypeMap& LevelTypes() { return _levelTypes; }

    void Init(ContextBase& context) override;
    // The paths are taken from the streaming-assets root here; requests before throw.
    void Activate() override;

    std::string SequencesPath() const { return _configsPath + "/" + SequencesSubFolder; }

    // The sequence "<name>.json" of "Configs/Sequences"; names match exactly. Never fails: a
    // missing or broken file gives an empty sequence (reported once, then kept).
    const LevelSequenceData& GetNamedLevelSequence(const std::string& name);
    // The level at `levelIndex` of the sequence. A level with served layouts gives the layout at
    // `seedIndex` modulo their count (a negative seed counts back from the end), read from the
    // level's layout folder, with ServedLayoutCount set to that count; a level without layouts
    // gives itself with ServedLayoutCount 1. Null when the index is outside the sequence or a
    // file cannot be read.
    std::shared_ptr<IMiniGameLevelData> GetLevelData(int levelIndex, const LevelSequenceData& sequence, int seedIndex);
    std::shared_ptr<IMiniGameLevelData> GetLevelData(const Guid& levelId, MiniGameType miniGameType,
                                                     const Guid& parentTemplateId = Guid::Empty);

    // Developer tool: the names of the sequence files.
    std::vector<std::string> DevOnlyGetAllSequenceNames() const;

private:
    const GameLevelProvider& Provider() const;

    LevelTypeMap _levelTypes;
    ICrashlyticsService* _crashlyticsService = nullptr;
    std::map<std::string, std::unique_ptr<JsonConfigFileHandle<LevelSequenceData>>> _levelSequences;
    std::unique_ptr<GameLevelProvider> _levelProvider;
    std::string _configsPath;
};

}  // namespace parlor
