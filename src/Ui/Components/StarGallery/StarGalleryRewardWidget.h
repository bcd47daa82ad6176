#pragma once

#include <cstdint>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Modules/Inventory/ResourceData.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class RectTransform;
class Text;
}  // namespace engine

namespace parlor {

class ResourceDataWidget;

struct StarGalleryRewardWidgetParam {
    ResourceData Reward;
    std::int32_t RequiredStarCount = 0;
    bool IsReached = false;
    float HorizontalOffset = 0;
};

// A cell of the star gallery's track: a resource reward and the stars it takes, shown claimed once
// the player has them.
class StarGalleryRewardWidget : public VTWidget<StarGalleryRewardWidgetParam> {
public:
    using Param = StarGalleryRewardWidgetParam;

    struct Views {
        engine::Ref<ResourceDataWidget> RewardResource;
        engine::Ref<ResourceDataWidget> RewardResource2;
        engine::Ref<engine::Text> PriceText;
        engine::Ref<engine::RectTransform> MoveRoot;
        engine::Ref<engine::Animator> Animator;
    };
    // Set by the object template.
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    void Setup(ResourceData reward, std::int32_t requiredStarCount, bool isReached, float horizontalOffset);
    engine::Task<void> Prepare() override;
    engine::Task<void> PlayClaimAnimation();

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override { Prepare().Forget(); }

private:
    Views _views;
};

}  // namespace parlor
