#pragma once

#include <cstdint>

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace parlor {

class StarGalleryDataProvider;

struct StarGalleryIndicatorWidgetParam {};

// The star counter riding on the gallery's track: the stars owned less those a running claim
// animation still holds back. Follows every command that changes the stars.
class StarGalleryIndicatorWidget : public VTWidget<StarGalleryIndicatorWidgetParam> {
public:
    using Param = StarGalleryIndicatorWidgetParam;

    // Set by the object template.
    void SetViews(engine::Text* currentStarAmount, engine::RectTransform* background);
    engine::RectTransform* Background() const { return _background.Get(); }
    engine::Text* CurrentStarAmount() const { return _currentStarAmount.Get(); }

    void Setup();
    // The held-back amount only changes what is shown.
    void SetClaimedStarAmount(std::int32_t starAmount, bool refresh);
    engine::Task<void> Prepare() override;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override { Prepare().Forget(); }

private:
    void Refresh();

    engine::Ref<engine::Text> _currentStarAmount;
    engine::Ref<engine::RectTransform> _background;
    StarGalleryDataProvider* _starGalleryDataProvider = nullptr;
    std::int32_t _claimedStarAmount = 0;
};

}  // namespace parlor
