#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/Inventory/ResourceData.h"
#include "Game/Modules/PlayOn/MiniGameFailReason.h"
#include "Game/Modules/PlayOn/PlayOnBoosterEntry.h"
#include "Game/Modules/Shop/ShopProductConfigReference.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "Ui/PopUps/PlayOnContentData.h"
#include "Ui/PopUps/PlayOnPriceView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class CoinsWidgetView;
class GameShopService;
class RewardSequenceWidget;
class ShopProductConfig;
class ShopProductWidget;
class IPrefabFactoryService;
class PlayOnPopUpContentWidget;

// The play-on offer: the offer's header and tag, the mini-game's content for the reason the level
// was lost, the price on the play-on button ("PlayOnPopUp.Primary"), a close button
// ("PlayOnPopUp.Secondary") and the coins counter with its shop button. While the continue cannot
// be paid, a first-time offer's card tops the coins up on the spot when the shop may sell it.
class PlayOnPopUpView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "PopUps/PlayOnPopUp";
    // The starter bundle.
    static inline const SerializableGuid FirstTimeOffer{"842e5bb75cb04625a6f7f06ecb4bc6d3"};
    // The template, with one content entry per game and reason for losing.
    static void RegisterTemplate(engine::TemplateRegistry& templates, std::vector<PlayOnContentData> contents);

    std::string ScreenId() const override { return ScreenIds::PlayOnPopUp; }
    void SetServices(IPrefabFactoryService& prefabFactoryService, GameShopService* gameShopService);
    // With `updateContent`, shows only the content and tag of the game and reason; the texts and
    // price always; with `showOffer`, the first-time offer's card when the shop may sell it.
    void Configure(MiniGameType miniGameType, MiniGameFailReason failReason, const std::string& headerText,
                   const std::string& tagPlateText, const ResourceData& playOnCost, bool showOffer,
                   const std::optional<PlayOnBoosterEntry>& statusPlayOnEntry, bool updateContent);

    // The line under the title: what taking the offer gives, never the title again.
    static std::string SubtitleText(MiniGameFailReason failReason, const std::optional<PlayOnBoosterEntry>& entry);

    CoinsWidgetView* CoinsWidget() const { return _coinsWidgetView.Get(); }
    UiButton* ActionButton() const { return _actionBtn.Get(); }
    UiButton* CloseButton() const { return _closeBtn.Get(); }
    engine::Text* HeaderText() const { return _headerText.Get(); }
    engine::Text* SubtitleLabel() const { return _headerText2.Get(); }
    engine::Text* TagPlateText() const { return _tagPlateText.Get(); }
    const PlayOnPriceView& Price() const { return _price; }
    // The content made for the last selection, once its template has been built.
    PlayOnPopUpContentWidget* Content() const { return _content.Get(); }
    // The tag of each content entry, in entry order.
    std::vector<engine::GameObject*> Tags() const;
    // The first-time offer's card while it is shown.
    ShopProductWidget* OfferCard() const { return _offerCard.Get(); }
    RewardSequenceWidget* RewardSequence() const { return _rewardSequence.Get(); }
    // A bought offer's rewards are still to fly in.
    bool IsRewardAnimationArmed() const { return _rewardAnimationArmed; }

    engine::Signal<> CloseBtnClicked;
    engine::Signal<> PlayOnBtnClicked;
    engine::Signal<> CoinsShopButtonClicked;
    // The first-time offer was bought; its card is gone.
    engine::Signal<> PlayOnOfferPurchased;

private:
    struct ContentEntry {
        PlayOnContentData Data;
        engine::Ref<engine::GameObject> Tag;
    };

    void SelectContent(MiniGameType miniGameType, MiniGameFailReason failReason);
    static engine::Task<void> CreateOffer(engine::Ref<PlayOnPopUpView> self, std::optional<PlayOnBoosterEntry> entry);
    void OnOfferPurchased(const ShopProductConfig& product);
    void OnRewardAnimationReady();
    static engine::Task<void> PlayRewards(engine::Ref<PlayOnPopUpView> self);
    // On: the reward sequence's own coins counter stands in for the popup's while coins fly in.
    void SetCoinDeliveryMode(bool on);
    static engine::Task<void> CreateContent(engine::Ref<PlayOnPopUpView> self, Prefab<PlayOnPopUpContentWidget> contentPrefab);

    engine::Ref<UiButton> _closeBtn;
    engine::Ref<UiButton> _actionBtn;
    engine::Ref<engine::Text> _headerText;
    engine::Ref<engine::Text> _headerText2;
    engine::Ref<engine::Text> _tagPlateText;
    PlayOnPriceView _price;
    std::vector<ContentEntry> _miniGameContainers;
    engine::Ref<CoinsWidgetView> _coinsWidgetView;
    engine::Ref<engine::GameObject> _contentContainer;
    engine::Ref<PlayOnPopUpContentWidget> _content;
    IPrefabFactoryService* _prefabFactoryService = nullptr;
    GameShopService* _gameShopService = nullptr;
    ShopProductConfigReference _firstTimeOfferConfig;
    engine::Ref<engine::GameObject> _firstTimeOfferContainer;
    engine::Ref<ShopProductWidget> _offerCard;
    bool _isOfferRequested = false;
    bool _rewardAnimationArmed = false;
    engine::Ref<RewardSequenceWidget> _rewardSequence;
    engine::Connection _offerPurchased;
    engine::Connection _rewardAnimationReady;
};

}  // namespace parlor
