#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace parlor {

class MinigameConfig;

struct StarGalleryUnlockMinigameWidgetParam {
    const ::parlor::MinigameConfig* MinigameConfig = nullptr;
    bool IsReached = false;
};

// A cell of the star gallery's track that unlocks a mini-game at its star price.
class StarGalleryUnlockMinigameWidget : public VTWidget<StarGalleryUnlockMinigameWidgetParam> {
public:
    using Param = StarGalleryUnlockMinigameWidgetParam;

    struct Views {
        engine::Ref<engine::Image> MinigameUnlockImage;
        engine::Ref<engine::Image> MinigameUnlockImage2;
        engine::Ref<engine::Text> PriceText;
        engine::Ref<engine::Animator> Animator;
    };
    // Set by the object template.
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    void Setup(const ::parlor::MinigameConfig* minigameConfig, bool isReached);
    engine::Task<void> Prepare() override;
    engine::Task<void> PlayClaimAnimation();

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override { Prepare().Forget(); }

private:
    Views _views;
};

}  // namespace parlor
