#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Core/Tutorial/TutorialFlowConfigReference.h"

namespace parlor {

class ConfigService;

// One level asset of a catalogue: a level id, the id of the file it was made from, an optional
// reusable tutorial script, and the game's own level record.
template <class TData>
class MiniGameLevelBaseScriptable {
    static_assert(std::is_base_of_v<AbstractMiniGameLevelData, TData>);

public:
    virtual ~MiniGameLevelBaseScriptable() = default;

    const std::string& LevelId() const { return _levelId; }
    const std::string& PhysicalLevelId() const { return _physicalLevelId; }
    // The referenced script through `configService` (else the global one); null when none is
    // referenced or it is not loaded.
    TutorialFlowConfig* Tutorial(ConfigService* configService = nullptr) const {
        return _tutorial ? _tutorial->Get(configService) : nullptr;
    }

    // The game's level record; a referenced script replaces the record's own tutorial steps.
    std::shared_ptr<TData> CreateLevelData(ConfigService* configService = nullptr) const {
        std::shared_ptr<TData> level = ToLevelData();
        if (!level) return level;
        if (const TutorialFlowConfig* tutorial = Tutorial(configService)) level->SetTutorialSteps(tutorial->Steps);
        return level;
    }

protected:
    MiniGameLevelBaseScriptable(std::string levelId, std::string physicalLevelId,
                                std::optional<TutorialFlowConfigReference> tutorial = std::nullopt)
        : _tutorial(std::move(tutorial)), _levelId(std::move(levelId)), _physicalLevelId(std::move(physicalLevelId)) {}

    virtual std::shared_ptr<TData> ToLevelData() const = 0;

private:
    std::optional<TutorialFlowConfigReference> _tutorial;
    std::string _levelId;
    std::string _physicalLevelId;
};

}  // namespace parlor
