#pragma once

#include <cstdint>
#include <optional>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/Mastery/MasteryProgressionEntry.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace parlor {

class LevelProgressionDataProvider;
class MasteryDataProvider;
class SliderWidget;

struct MasteryBadgeWidgetParam {
    ::parlor::MiniGameType MiniGameType = ::parlor::MiniGameType::TableSort;
    std::optional<MasteryProgressionEntry> PreviousBadgeEntry;
    MasteryProgressionEntry BadgeEntry;
    std::int32_t BadgeIndex = 0;
};

// One badge of a mini-game's mastery track after the first: its level, the bar from the previous
// badge to it, and the progress bubble on the badge that comes next.
class MasteryBadgeWidget : public VTWidget<MasteryBadgeWidgetParam> {
public:
    using Param = MasteryBadgeWidgetParam;

    struct Views {
        engine::Ref<engine::Image> BadgeImage;
        engine::Ref<SliderWidget> ProgressSlider;
        engine::Ref<engine::RectTransform> ProgressBubble;
        float BubbleMinDistanceFromLeft = 0;
        float BubbleMinDistanceFromRight = 0;
        engine::Ref<engine::Text> BadgeAmountText;
        engine::Ref<engine::Text> ProgressText;
    };
    // Set by the object template.
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    void Setup(MiniGameType miniGameType, std::optional<MasteryProgressionEntry> previousBadgeEntry, MasteryProgressionEntry badgeEntry,
               std::int32_t badgeIndex);

    // The bubble's x on a bar of this width: the progress share of it, kept off both ends (the left
    // bound wins when they cross).
    static float BubbleX(float barWidth, std::int32_t progress, std::int32_t span, float minFromLeft, float minFromRight);

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    static engine::Task<void> Refresh(engine::Ref<MasteryBadgeWidget> self);

    Views _views;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    MasteryDataProvider* _masteryDataProvider = nullptr;
};

}  // namespace parlor
