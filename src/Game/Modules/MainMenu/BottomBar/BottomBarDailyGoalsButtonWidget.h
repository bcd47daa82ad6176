#pragma once

#include <string>

#include "Game/Modules/MainMenu/BottomBar/BottomBarPageButtonWidget.h"
#include "Game/Modules/MainMenu/Tabs/DailyGoalsMainMenuWidget.h"

namespace engine {
class Image;
}

namespace parlor {

class DGEDataProvider;

// The Daily goals tab: open only while the player takes part in the daily-goals event; its
// image shows whether the event runs for the player.
class BottomBarDailyGoalsButtonWidget : public BottomBarPageButtonWidget<DailyGoalsMainMenuWidget> {
public:
    static constexpr const char* AvailableSoonText = "Available Soon!";

    struct TabImageViews {
        engine::Ref<engine::Image> TabImage;
        std::string TabLockSprite;
        std::string TabEventRunningSprite;
    };
    // Set by the object template.
    void SetTabImageViews(TabImageViews views) { _tabImageViews = std::move(views); }

    bool IsUnlocked() override;
    void RefreshTabImage();

protected:
    void Init(ContextBase& context) override;
    void OnShow() override;

private:
    bool IsParticipating() const;

    TabImageViews _tabImageViews;
    DGEDataProvider* _dgeDataProvider = nullptr;
};

}  // namespace parlor
