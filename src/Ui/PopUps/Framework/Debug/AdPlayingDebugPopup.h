#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Framework/Vantor/Views/VTPopup.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class AdsService;
class UiButton;

struct AdPlayingDebugPopupParam {
    // Both may be absent.
    std::function<void()> ShowRealAd;
    ::parlor::AdsService* AdsService = nullptr;
};

struct AdPlayingDebugPopupResult {
    // The simulated ad ran to its end.
    bool GrantRewards = false;
};

// A simulated rewarded video for development: a bar fills over the set time and then the ad
// counts as watched; cancel, or a switch to a real ad, ends it unwatched. The real-ad button is
// disabled while the ads service cannot show one, with the reason on the label.
class AdPlayingDebugPopup : public VTPopup<AdPlayingDebugPopupParam, AdPlayingDebugPopupResult> {
public:
    using Param = AdPlayingDebugPopupParam;
    using Result = AdPlayingDebugPopupResult;
    static constexpr const char* ScreenIdText = "AdPlayingDebugPopup";
    static constexpr const char* CancelButtonId = "AdPlayingDebugPopup.Secondary";
    static constexpr const char* ShowRealAdButtonId = "AdPlayingDebugPopup.Primary";
    static constexpr const char* NoAdsServiceReason = "Ad service unavailable";
    static constexpr const char* UnavailablePrefix = "Real ad unavailable: ";

    struct Views {
        // Seconds of the simulated ad.
        float SimulateAdTime = 3;
        engine::Ref<UiButton> CancelButton;
        engine::Ref<UiButton> ShowRealAdButton;
        engine::Ref<engine::Image> ProgressFill;
        // Optional.
        engine::Ref<engine::Text> AdUnavailableLabel;
    };
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIdText; }

protected:
    void Init(ContextBase& context) override;
    engine::Task<void> PrepareInternal() override;
    void OnOpenFinished() override;

private:
    void RefreshRealAdAvailability();
    void Complete(bool grantRewards);
    engine::Task<void> RunAsync();
    engine::Task<void> ProgressAsync();

    Views _views;
    std::optional<engine::TaskCompletionSource<bool>> _outcome;
};

}  // namespace parlor
