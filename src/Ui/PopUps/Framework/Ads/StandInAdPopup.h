#pragma once

#include "Framework/Vantor/Views/VTPopup.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace engine {
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class UiButton;

struct StandInAdPopupParam {};
struct StandInAdPopupResult {};

// The stand-in ad SDK's full-screen rewarded video: a countdown, then a close button. It stays up
// exactly as long as the SDK's ad does and closes itself when the ad has gone.
class StandInAdPopup : public VTPopup<StandInAdPopupParam, StandInAdPopupResult> {
public:
    using Param = StandInAdPopupParam;
    using Result = StandInAdPopupResult;
    static constexpr const char* ScreenIdText = "StandInAdPopup";
    static constexpr const char* CloseButtonId = "AdClose";
    static constexpr int AdSortingOrder = 30000;

    struct Views {
        engine::Ref<engine::Text> Countdown;
        engine::Ref<UiButton> CloseButton;
    };
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIdText; }

protected:
    engine::Task<void> PrepareInternal() override;
    void OnOpenFinished() override;

private:
    // Whether the SDK's ad is still up.
    bool Refresh();
    static engine::Task<void> FollowAdAsync(engine::Ref<StandInAdPopup> self);

    Views _views;
};

}  // namespace parlor
