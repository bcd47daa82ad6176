#pragma once

#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/LevelDifficulty.h"
#include "Game/Core/MiniGameType.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Transform;
}

namespace parlor {

class LevelProgressionDataProvider;
class PlayMinigameButtonVariationWidget;

struct PlayMinigameLevelButtonWidgetParam {
    parlor::MiniGameType MiniGameType = parlor::MiniGameType::TableSort;
};

// The button that plays a mini-game's next level, in the look of that level's difficulty (Normal
// when no level can start now). It shows only once its look is in place; a tap raises Clicked.
class PlayMinigameLevelButtonWidget : public VTWidget<PlayMinigameLevelButtonWidgetParam> {
public:
    using Param = PlayMinigameLevelButtonWidgetParam;

    struct ButtonEntry {
        LevelDifficulty Difficulty = LevelDifficulty::Normal;
        Prefab<PlayMinigameButtonVariationWidget> ButtonReference;
    };

    void SetViews(std::vector<ButtonEntry> buttonEntries, engine::Transform* buttonContainer);
    void Setup(MiniGameType miniGameType);
    void PlayAppearAnimation();

    // The difficulty the next level would be played at.
    LevelDifficulty NextDifficulty() const;
    PlayMinigameButtonVariationWidget* Variation() const { return _playVariationInstance.Get(); }

    engine::Signal<PlayMinigameLevelButtonWidget&> Clicked;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    engine::Task<void> BuildButtonAsync();

    std::vector<ButtonEntry> _buttonEntries;
    engine::Ref<engine::Transform> _buttonContainer;
    engine::Ref<PlayMinigameButtonVariationWidget> _playVariationInstance;
    IPrefabFactoryService* _prefabFactory = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    int _buildGeneration = 0;
};

}  // namespace parlor
