/*
 * Builds the play-on popup and fills it with texts, per-game content and, when the continue is
 * refused, a shop offer. Configure is the entry point and needs SetServices first; content and
 * offer then load in forgotten coroutines, each holding a Ref to the view and checking it again
 * after an await. A purchase arms the reward animation, the shop service's signal plays it, and
 * `_rewardAnimationArmed` keeps refreshes in between from bringing the normal coin counter back
 * too early.
 */
#include "Ui/PopUps/PlayOnPopUpView.h"

#include <utility>

#include "Game/Modules/Booster/AddExtraTimeBoosterConfig.h"
#include "Game/Modules/Shop/GameShopService.h"
#include "Game/Modules/Shop/ShopProductConfig.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/Shop/PlayOnBoosterShopProductWidget.h"
#include "Ui/Components/Shop/ShopProductWidget.h"
#include "Ui/Components/Shop/ShopProductWidgetExtensions.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"
#include "Ui/Components/Inventory/RewardSequenceWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/PlayOnPopUpContentWidget.h"
#include "Ui/Components/ReferenceFrameFitter.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void PlayOnPopUpView::RegisterTemplate(engine::TemplateRegistry& templates, std::vector<PlayOnContentData> contents) {
    // The list lives inside the builder, which copies entries out of it, so each popup built from
    // the template gets its own set.
    templates.Register(TemplateKey, [contents = std::move(contents)](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<PlayOnPopUpView>();
        // A tall panel: a canvas shorter than the reference frame shrinks it to fit.
        engine::GameObject& panel = PopUpLayout::Panel(ReferenceFrameFitter::AddFrame(root, "Frame"), {940, 1560});
        engine::GameObject* coins = PopUpLayout::Box(panel, "CoinsCounter", {0, 690}, {320, 110});
        view->_coinsWidgetView = &MetaWidgetTemplates::BuildCoinsCounter(*coins);
        view->_headerText = PopUpLayout::Label(panel, "Header", 88, 570);
        view->_headerText->SetBold(true);
        view->_headerText2 = PopUpLayout::Label(panel, "Header2", 44, 490);
        engine::Image* plateImage = PopUpLayout::Picture(panel, "TagPlate", "capsule", {0, 400}, {700, 100}, {0.95f, 0.75f, 0.3f, 1});
        plateImage->SetType(engine::ImageMode::Sliced);
        engine::GameObject* plate = &plateImage->GetGameObject();
        view->_tagPlateText = PopUpLayout::Label(*plate, "Text", 52, 0, 680);
        view->_contentContainer = PopUpLayout::Box(panel, "Content", {0, 190}, {700, 300});
        view->_firstTimeOfferContainer = PopUpLayout::Box(panel, "FirstTimeOffer", {0, -300}, {320, 470});
        view->_firstTimeOfferConfig = ShopProductConfigReference(FirstTimeOffer);
        for (std::size_t i = 0; i < contents.size(); ++i) {
            // Entries without a tag text are stored too, with a null Tag. Three contents whose
            // second has no text give the labels Tag0 and Tag2 and still three entries.
            ContentEntry entry{contents[i], {}};
            if (!contents[i].TagText.empty()) {
                const std::string name = "Tag" + std::to_string(i);
                engine::Text* tag = PopUpLayout::Label(panel, name.c_str(), 44, 10, 700);
                tag->SetText(contents[i].TagText);
                // Tags start hidden; SelectContent switches on the one that fits the offer.
                tag->GetGameObject().SetActive(false);
                entry.Tag = &tag->GetGameObject();
            }
            view->_miniGameContainers.push_back(std::move(entry));
        }
        const std::string id = ScreenIds::PlayOnPopUp;
        // The label stays empty since the price view fills this button on the next line.
        view->_actionBtn = PopUpLayout::Button(panel, "PlayOn", id + ".Primary", "", {0, -640}, PopUpLayout::Confirm, {460, 160});
        view->_price.Build(*view->_actionBtn.Get());
        view->_closeBtn = PopUpLayout::Button(panel, "Close", id + ".Secondary", "X", {390, 690}, PopUpLayout::Decline, {110, 110});
        view->AddButtonEvent(view->_closeBtn.Get(), view->CloseBtnClicked);
        view->AddButtonEvent(view->_actionBtn.Get(), view->PlayOnBtnClicked);
        // The coins counter brings its own shop button, so the counter has to be built before its
        // clicks can be forwarded.
        view->AddButtonEvent(view->_coinsWidgetView->CoinsShopButton(), view->CoinsShopButtonClicked);
    });
}

// Only a loss by time gets a line about time. With an extra-time booster of 30 seconds it reads
// "Get 30 more seconds to finish!"; with no entry, another kind of booster, or zero or fewer
// seconds, it names no number.
std::string PlayOnPopUpView::SubtitleText(MiniGameFailReason failReason, const std::optional<PlayOnBoosterEntry>& entry) {
    if (failReason != MiniGameFailReason::OutOfTime) return "Keep your progress and carry on!";
    const BoosterConfig* booster = entry ? entry->BoosterConfig.Get() : nullptr;
    // A null booster needs no check of its own, because dynamic_cast turns null into null.
    const auto* extraTime = dynamic_cast<const AddExtraTimeBoosterConfig*>(booster);
    if (!extraTime || extraTime->AddedSeconds <= 0) return "Get more time and carry on!";
    return "Get " + std::to_string(extraTime->AddedSeconds) + " more seconds to finish!";
}

void PlayOnPopUpView::SetServices(IPrefabFactoryService& prefabFactoryService, GameShopService* gameShopService) {
    _prefabFactoryService = &prefabFactoryService;
    _gameShopService = gameShopService;
    if (gameShopService)
        _rewardAnimationReady = gameShopService->RewardAnimationReady().Connect([this](const ShopProductConfig&) { OnRewardAnimationReady(); });
}

void PlayOnPopUpView::Configure(MiniGameType miniGameType, MiniGameFailReason failReason, const std::string& headerText,
                                const std::string& tagPlateText, const ResourceData& playOnCost, bool showOffer,
                                const std::optional<PlayOnBoosterEntry>& statusPlayOnEntry, bool updateContent) {
    // False on the refresh after a purchase, so the content and tag already chosen stay in place.
    if (updateContent) SelectContent(miniGameType, failReason);
    if (engine::Text* text = _headerText.Get()) text->SetText(headerText);
    if (engine::Text* text = _headerText2.Get()) text->SetText(SubtitleText(failReason, statusPlayOnEntry));
    if (engine::Text* text = _tagPlateText.Get()) text->SetText(tagPlateText);
    _price.SetValueText(playOnCost);
    if (CoinsWidgetView* coins = _coinsWidgetView.Get()) coins->ConfigureClickable(true);
    // A purchase triggers this method through the presenter while the reward is still pending.
    // Resetting the mode then would show the counter before the coins have flown in.
    if (!_rewardAnimationArmed) SetCoinDeliveryMode(false);
    if (showOffer && !_isOfferRequested) {
        // Set before the coroutine starts and not cleared afterwards, so repeated refreshes ask
        // for one offer at most, even if the first attempt fails or the offer is bought.
        _isOfferRequested = true;
        CreateOffer(engine::Ref<PlayOnPopUpView>(this), statusPlayOnEntry).Forget();
    }
}

// Without its own card template the offer uses the play-on card. A card that fails to build
// leaves the popup as it is.
engine::Task<void> PlayOnPopUpView::CreateOffer(engine::Ref<PlayOnPopUpView> self, std::optional<PlayOnBoosterEntry> entry) {
    // The Ref and the entry are taken by value because the coroutine can outlive both the caller's
    // arguments and the view.
    PlayOnPopUpView* view = self.Get();
    if (!view || !view->_gameShopService || !view->_prefabFactoryService) co_return;
    const ShopProductConfig* config = view->_firstTimeOfferConfig.Get();
    // Without a product config, or when the shop says this offer cannot be presented, the
    // container stays empty.
    if (!config || !view->_gameShopService->CanPresentOffer(*config)) co_return;
    Prefab<ShopProductWidget> card{AbstractVTAssetReference::IsNullEquivalent(&config->Prefab) ? MetaWidgetTemplates::PlayOnShopProductCard
                                                                                            : config->Prefab.Uuid().ToString()};
    ShopProductWidget* widget = nullptr;
    try {
        widget = co_await ShopProductWidgetExtensions::InstantiateSetupAsync(card, *view->_prefabFactoryService, {0, 0, 0},
                                                                             view->_firstTimeOfferContainer.Get(), *config);
    } catch (const std::exception& error) {
        ELog::LogError(std::string("[PlayOnPopUpView] The first-time offer failed: ") + error.what());
        co_return;
    }
    // The popup may have been destroyed while the card was loading, so the pointer from before the
    // await must not be used again.
    view = self.Get();
    if (!view || !widget) co_return;
    if (auto* playOnCard = dynamic_cast<PlayOnBoosterShopProductWidget*>(widget); playOnCard && entry) playOnCard->SetPlayOnEntry(*entry);
    if (auto* rect = widget->GetGameObject().GetComponent<engine::RectTransform>()) {
        // Stretches the card over its container: anchors at opposite corners with zero offsets
        // make it as large as the 320 by 470 box.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    view->_offerCard = widget;
    // The connection is kept in the view. The product config is captured as well, because the
    // handler needs its rewards after the card itself is destroyed.
    view->_offerPurchased = widget->PurchaseSucceeded().Connect([view, config](ShopProductWidget&) { view->OnOfferPurchased(*config); });
    // The fly-in of what the offer brings is ready before it can be bought.
    RewardSequenceWidget* sequence = nullptr;
    // A named template: g++ 12 destroys a braced temporary of a co_await expression twice.
    Prefab<RewardSequenceWidget> sequencePrefab{MetaWidgetTemplates::RewardSequence};
    try {
        sequence = co_await view->_prefabFactoryService->InstantiateAsync<RewardSequenceWidget>(sequencePrefab, {0, 0, 0},
                                                                                              &view->GetGameObject(), nullptr);
    } catch (const std::exception& error) {
        ELog::LogError(std::string("[PlayOnPopUpView] The offer's reward sequence failed: ") + error.what());
        co_return;
    }
    // Checked again, since the second await gives the popup another chance to disappear.
    view = self.Get();
    if (!view || !sequence) co_return;
    view->_rewardSequence = sequence;
    // Puts the new sequence into normal mode with its coins widget hidden, unless a purchase is
    // already waiting for its animation.
    if (!view->_rewardAnimationArmed) view->SetCoinDeliveryMode(false);
}

void PlayOnPopUpView::OnOfferPurchased(const ShopProductConfig& product) {
    // Drops the connection first, so one card reports one purchase.
    _offerPurchased = {};
    // Has to be set before the signal below: the presenter answers it by calling Configure, which
    // would otherwise switch delivery mode off again.
    _rewardAnimationArmed = true;
    SetCoinDeliveryMode(true);
    // Gives the sequence its rewards now, ahead of the ready signal that plays them.
    if (RewardSequenceWidget* sequence = _rewardSequence.Get()) sequence->Setup(product.Rewards);
    if (ShopProductWidget* card = _offerCard.Get()) GetEngine().Destroy(&card->GetGameObject());
    _offerCard = nullptr;
    // Emitted last, so listeners find the card gone and delivery mode on.
    PlayOnOfferPurchased.Emit();
}

void PlayOnPopUpView::OnRewardAnimationReady() {
    if (!_rewardAnimationArmed) return;
    // Disarmed before playing, so a second ready signal does not replay the same rewards.
    _rewardAnimationArmed = false;
    PlayRewards(engine::Ref<PlayOnPopUpView>(this)).Forget();
}

engine::Task<void> PlayOnPopUpView::PlayRewards(engine::Ref<PlayOnPopUpView> self) {
    PlayOnPopUpView* view = self.Get();
    if (!view) co_return;
    // Without a sequence there is nothing to wait for, and the normal counter comes back straight
    // away.
    if (RewardSequenceWidget* sequence = view->_rewardSequence.Get()) co_await sequence->PlaySequence();
    // The sequence takes time, and the player may close the popup meanwhile; then there is no
    // counter left to restore.
    view = self.Get();
    if (view) view->SetCoinDeliveryMode(false);
}

// Swaps two coin displays so they don't show at once: on hides the popup's own counter and shows
// the sequence's, off does the reverse. Before a sequence exists, only the counter changes.
void PlayOnPopUpView::SetCoinDeliveryMode(bool on) {
    if (CoinsWidgetView* coins = _coinsWidgetView.Get()) coins->GetGameObject().SetActive(!on);
    RewardSequenceWidget* sequence = _rewardSequence.Get();
    if (!sequence) return;
    if (on)
        sequence->ShowCoinsWidget();
    else
        sequence->HideCoinsWidget();
}

std::vector<engine::GameObject*> PlayOnPopUpView::Tags() const {
    std::vector<engine::GameObject*> tags;
    // Keeps one slot per content entry, in registration order, with null for entries that have no
    // tag.
    for (const ContentEntry& entry : _miniGameContainers) tags.push_back(entry.Tag.Get());
    return tags;
}

void PlayOnPopUpView::SelectContent(MiniGameType miniGameType, MiniGameFailReason failReason) {
    // Clears every tag first, so a choice from an earlier call does not linger. When no entry
    // matches, no tag is shown and no content is loaded.
    for (ContentEntry& entry : _miniGameContainers)
        if (engine::GameObject* tag = entry.Tag.Get()) tag->SetActive(false);
    for (ContentEntry& entry : _miniGameContainers) {
        // Both the game and the reason must match; an entry for the same game with another reason
        // is passed over.
        if (entry.Data.MiniGame != miniGameType || entry.Data.FailReason != failReason) continue;
        // Loading runs on its own, so the tag on the next line appears without waiting for the
        // content.
        if (!entry.Data.ContentPrefab.empty()) CreateContent(engine::Ref<PlayOnPopUpView>(this), {entry.Data.ContentPrefab}).Forget();
        if (engine::GameObject* tag = entry.Tag.Get()) tag->SetActive(true);
    }
}

// A content template that fails to build leaves the area empty; the offer stays usable.
engine::Task<void> PlayOnPopUpView::CreateContent(engine::Ref<PlayOnPopUpView> self, Prefab<PlayOnPopUpContentWidget> contentPrefab) {
    PlayOnPopUpView* view = self.Get();
    // Without a factory or a container there is nowhere to build, and the coroutine ends quietly.
    if (!view || !view->_prefabFactoryService || !view->_contentContainer) co_return;
    PlayOnPopUpContentWidget* content = nullptr;
    try {
        content = co_await view->_prefabFactoryService->InstantiateSetupAsync<PlayOnPopUpContentWidget>(
            contentPrefab, {0, 0, 0}, view->_contentContainer.Get(), [](PlayOnPopUpContentWidget& widget) { widget.Setup(); });
    } catch (const std::exception& error) {
        ELog::LogError("[PlayOnPopUpView] The content '" + contentPrefab.Key + "' failed: " + error.what());
        co_return;
    }
    // The view is fetched again because the popup may have closed during the load.
    view = self.Get();
    if (!view || !content) co_return;
    // Moves the content to its anchor point in the container, whatever position its template
    // carried.
    if (auto* rect = content->GetGameObject().GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    view->_content = content;
}

}  // namespace parlor
