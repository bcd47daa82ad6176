#pragma once

#include "Game/Modules/MainMenu/BottomBar/BottomBarButtonWidget.h"

namespace parlor {

// A tab still to come: a tap floats a note and never switches.
class BottomBarComingSoonButtonWidget : public BottomBarButtonWidget {
public:
    static constexpr const char* ComingSoonText = "Coming Soon";

    void OnButtonClicked() override;
};

}  // namespace parlor
