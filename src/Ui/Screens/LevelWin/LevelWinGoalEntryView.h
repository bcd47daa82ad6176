#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Ui/Screens/LevelWin/ILevelWinGoalEntryView.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Slider;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class DGEDataProvider;
class LevelProgressionDataProvider;
class DGEGoalConfig;

// The win popup's own daily-goal entry: the goal in a few words, a bar and its count that climb
// by the steps this win added, and a tick once the goal is complete.
class LevelWinGoalEntryView : public VTWidget<VoidType>, public ILevelWinGoalEntryView {
public:
    static constexpr float ProgressSeconds = 0.5f;

    struct Views {
        engine::Text* Title = nullptr;
        engine::Text* Count = nullptr;
        engine::Slider* Progress = nullptr;
        engine::GameObject* Tick = nullptr;
    };
    // An ordinary entry and one for a goal of the Unique bucket.
    static void RegisterTemplates(engine::TemplateRegistry& templates, const std::string& entryKey, const std::string& uniqueEntryKey);

    void SetViews(const Views& views);
    void SetupEntry(const DGEActiveGoalData& goal, std::int32_t deltaProgress, bool autoAnimate, bool showShortTexts) override;
    void AnimateProgress(std::function<void()> onRewardSpawn) override;

    // The goal's wording, e.g. "Win 2 Column Sort" or, long, "Win 2 levels of Column Sort";
    // `gameName` names the goal's mini-game.
    static std::string GoalText(const DGEGoalConfig& config, std::int32_t target, bool shortText, const std::string& gameName);
    const std::string& CountText() const;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    void Show(std::int32_t progress);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::Slider> _progress;
    engine::Ref<engine::GameObject> _tick;
    DGEDataProvider* _dgeDataProvider = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    std::int32_t _target = 1;
    std::int32_t _before = 0;
    std::int32_t _after = 0;
    bool _isComplete = false;
};

}  // namespace parlor
