#pragma once

#include <string>
#include <vector>

#include "Ui/Screens/ScreenBase.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Text;
}

namespace parlor {

// The screen shown from application start until the first scene is ready: while shown, its label
// cycles through the loading texts, each for the delay, from the first again after the last. It
// needs no services and reports no visits.
class BootScreen final : public ScreenBase {
public:
    std::string ScreenId() const override { return "Boot"; }
    void ResolveServices(ContextBase& /*context*/) override {}

    void SetLoadingText(engine::Text* label) { _loadingText = label; }
    void SetLoadingTexts(std::vector<std::string> texts, float delaySeconds);
    const std::vector<std::string>& LoadingTexts() const { return _loadingTexts; }
    float LoadingTextsDelay() const { return _loadingTextsDelay; }

    // The cycle from its first text; a running one starts over.
    void StartLoadingTexts();
    // The label keeps what it shows (an error, say).
    void StopLoadingTexts();
    bool IsCyclingLoadingTexts() const { return _loadingTextTween.IsActive(); }

protected:
    void OnShowStart() override;
    void OnWindowHideCompleted() override;
    void TrackScreenShow() override {}
    void TrackScreenHide() override {}

private:
    engine::Ref<engine::Text> _loadingText;
    float _loadingTextsDelay = 0.5f;
    std::vector<std::string> _loadingTexts{"Loading", "Loading.", "Loading..", "Loading..."};
    engine::Sequence _loadingTextTween;
};

}  // namespace parlor
