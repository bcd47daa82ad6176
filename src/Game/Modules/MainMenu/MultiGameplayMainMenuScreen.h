#pragma once

#include <string>

#include "Ui/Screens/MainMenuScreenBase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}

namespace parlor {

class CoinsWidgetView;
class LivesStateWidget;
// The main menu's screen on the screen stack. Until the menu's grid, bars and tabs exist it shows
// the game's title, "Main menu", the coins and lives counters, a play button for each playable
// mini-game and the settings button.
class MultiGameplayMainMenuScreen : public MainMenuScreenBase {
public:
    static constexpr const char* TemplateKey = "Screens/MainMenu";
    static constexpr const char* SubtitleText = "Main menu";
    static constexpr const char* SettingsButtonId = "MainMenu.Settings";

    static void RegisterTemplate(engine::TemplateRegistry& templates);

    // A play button under the last one, with its automation id.
    UiButton& AddPlayButton(const std::string& automationId, const std::string& title);
    int PlayButtonCount() const { return _playButtonCount; }
    CoinsWidgetView* CoinsCounter() const { return _coinsCounter.Get(); }
    LivesStateWidget* LivesCounter() const { return _livesCounter.Get(); }

private:
    engine::Ref<CoinsWidgetView> _coinsCounter;
    engine::Ref<LivesStateWidget> _livesCounter;
    engine::Ref<engine::GameObject> _playButtons;
    int _playButtonCount = 0;
};

}  // namespace parlor
