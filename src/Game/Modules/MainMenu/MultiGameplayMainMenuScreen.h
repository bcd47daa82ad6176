#pragma once

#include <string>

#include "Services/UiManagerService/UiScreen.h"
#include "Ui/Screens/ScreenIds.h"

namespace engine {
class TemplateRegistry;
}

namespace parlor {

// The main menu's screen on the screen stack. Until the menu's grid, bars and tabs exist it shows
// the game's title and "Main menu".
class MultiGameplayMainMenuScreen : public UiScreen {
public:
    static constexpr const char* TemplateKey = "Screens/MainMenu";
    static constexpr const char* SubtitleText = "Main menu";

    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::MainMenu; }
};

}  // namespace parlor
