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

struct MasteryBadgeCountCellWidgetParam {
    VTSpriteReference BadgeIcon;
    std::string CountText;
    std::string RedDotId;
};

// One badge rank in the profile: its badge, how many unlocked games hold it, and the red dot of a
// rank not yet seen.
class MasteryBadgeCountCellWidget : public VTWidget<MasteryBadgeCountCellWidgetParam> {
public:
    using Param = MasteryBadgeCountCellWidgetParam;

    // Set by the object template.
    void SetViews(engine::Image* badgeIcon, engine::Text* countText, RedDotWidget* redDot);

    void Setup(VTSpriteReference badgeIcon, std::string countText, std::string redDotId);
    engine::Task<void> Prepare() override;

    engine::Text* CountText() const { return _countText.Get(); }
    RedDotWidget* RedDot() const { return _redDot.Get(); }

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override { Prepare().Forget(); }

private:
    engine::Ref<engine::Image> _badgeIcon;
    engine::Ref<engine::Text> _countText;
    engine::Ref<RedDotWidget> _redDot;
};

}  // namespace parlor
