#pragma once

#include <string>

#include "Game/Core/MiniGameType.h"
#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class LosePopUpConfig;

class MetaWrqGameScreenAudioService;

// The end of a lost or quit level: why it ended, a try-again button ("LevelLosePopUp.Primary")
// and a home button ("LevelLosePopUp.Secondary"). Each time it becomes the top window it raises
// Focused after binding its buttons.
class LevelLosePopUpView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "PopUps/LevelLosePopUp";
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::LevelLosePopUp; }
    void ResolveServices(ContextBase& context) override;
    // Title: the quit text when `isLevelQuit`, else the game's lose text; the next button says
    // `btnText`.
    void Configure(MiniGameType minigame, const std::string& btnText, bool isLevelQuit);
    void Subscribe() override;

    engine::Text* Title() const { return _title.Get(); }
    UiButton* NextButton() const { return _nextBtn.Get(); }
    UiButton* HomeButton() const { return _homeBtn.Get(); }

    engine::Signal<> OnBtnClicked;
    engine::Signal<> OnHomeBtnClicked;

protected:
    void OnShowStart() override;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<UiButton> _nextBtn;
    engine::Ref<UiButton> _homeBtn;
    const LosePopUpConfig* _config = nullptr;
    MetaWrqGameScreenAudioService* _metaWrqGameScreenAudioService = nullptr;
};

}  // namespace parlor
