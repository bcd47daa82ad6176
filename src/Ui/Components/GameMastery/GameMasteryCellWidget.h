#pragma once

#include <string>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VTSpriteReference.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace parlor {

class RedDotWidget;

struct GameMasteryCellWidgetParam {
    VTSpriteReference GameIcon;
    VTSpriteReference BadgeIcon;
    std::string LevelText;
    std::string RedDotId;
};

// One unlocked mini-game in the profile's mastery section: its picture, its current badge, its
// level and the red dot of a badge not yet seen.
class GameMasteryCellWidget : public VTWidget<GameMasteryCellWidgetParam> {
public:
    using Param = GameMasteryCellWidgetParam;

    // Set by the object template.
    void SetViews(engine::Image* gameIcon, engine::Image* badgeIcon, engine::Text* levelText, RedDotWidget* redDot);

    void Setup(VTSpriteReference gameIcon, VTSpriteReference badgeIcon, std::string levelText, std::string redDotId);
    engine::Task<void> Prepare() override;

    engine::Text* LevelText() const { return _levelText.Get(); }
    RedDotWidget* RedDot() const { return _redDot.Get(); }

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override { Prepare().Forget(); }

private:
    engine::Ref<engine::Image> _gameIcon;
    engine::Ref<engine::Image> _badgeIcon;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<RedDotWidget> _redDot;
};

}  // namespace parlor
