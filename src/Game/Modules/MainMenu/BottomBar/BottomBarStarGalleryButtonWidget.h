#pragma once

#include "Game/Modules/MainMenu/BottomBar/BottomBarPageButtonWidget.h"
#include "Game/Modules/MainMenu/Tabs/StarGalleryMainMenuTabWidget.h"

namespace engine {
class Text;
}

namespace parlor {

class StarGalleryDataProvider;

// The Star gallery tab, which shows the player's star count.
class BottomBarStarGalleryButtonWidget : public BottomBarPageButtonWidget<StarGalleryMainMenuTabWidget> {
public:
    // Set by the object template.
    void SetStarCounter(engine::Text* starCounter);
    engine::Task<void> Prepare() override;

protected:
    void Init(ContextBase& context) override;

private:
    void RefreshStarCount();

    engine::Ref<engine::Text> _starCounter;
    StarGalleryDataProvider* _starGalleryDataProvider = nullptr;
};

}  // namespace parlor
