#pragma once

#include <cstdint>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/MiniGameType.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace parlor {

class LevelProgressionDataProvider;
class MasteryDataProvider;

// The player's top game in the profile: its logo, its level and its current mastery badge.
class TopGameWidget : public VTWidget<VoidType> {
public:
    // Set by the object template.
    void SetViews(engine::Image* gameLogo, engine::Text* levelText, engine::Image* masteryBadge);

    void Setup();
    engine::Task<void> Prepare() override;

    // The most played game past the first levels; without one, the game being played.
    MiniGameType TopGame() const;
    engine::Text* LevelText() const { return _levelText.Get(); }
    engine::Image* MasteryBadge() const { return _masteryBadge.Get(); }

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    engine::Ref<engine::Image> _gameLogo;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Image> _masteryBadge;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    MasteryDataProvider* _masteryDataProvider = nullptr;
};

}  // namespace parlor
