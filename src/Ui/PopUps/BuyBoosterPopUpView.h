#pragma once

#include <string>
#include <vector>

#include "Game/Core/MiniGameType.h"
#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"

namespace engine {
class Image;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class BoosterConfig;
class LevelProgressionDataProvider;

// The booster's icon, name, its description for the running game, the games that offer it, the
// pack size and its coin price, with a purchase button ("BuyBoosterPopUp.Primary") and a close button ("BuyBoosterPopUp.Secondary").
class BuyBoosterPopUpView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "Screens/BuyBoosterPopUp";
    // The pack size and the price.
    static constexpr const char* AmountFormat = "x{0}";
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::BuyBoosterPopUp; }
    void ResolveServices(ContextBase& context) override;
    void Configure(MiniGameType miniGameType, const BoosterConfig& boosterConfig);

    engine::Text* CountText() const { return _boostersCount.Get(); }
    engine::Text* PriceText() const { return _boostersPrice.Get(); }
    engine::Text* NameText() const { return _boosterName.Get(); }
    engine::Text* DescriptionText() const { return _boosterDescription.Get(); }
    UiButton* PurchaseButton() const { return _actionBtn.Get(); }
    UiButton* CloseButton() const { return _closeBtn.Get(); }
    engine::Image* IconImage() const { return _boosterIcon.Get(); }
    // One small icon per game that offers the booster and has a config, in the booster's order;
    // each object is named after its game.
    std::vector<engine::Image*> SupportedGameIcons() const;

    engine::Signal<> OnCloseBtnClicked;
    engine::Signal<> OnPurchaseBtnClicked;

private:
    void ConfigureSupportedGames(const BoosterConfig& boosterConfig);

    engine::Ref<UiButton> _closeBtn;
    engine::Ref<UiButton> _actionBtn;
    engine::Ref<engine::Text> _boostersCount;
    engine::Ref<engine::Text> _boostersPrice;
    engine::Ref<engine::Text> _boosterName;
    engine::Ref<engine::Text> _boosterDescription;
    engine::Ref<engine::Image> _boosterIcon;
    engine::Ref<engine::Image> _supportedMiniGamePrefab;
    std::vector<engine::Ref<engine::Image>> _supportedGames;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
};

}  // namespace parlor
