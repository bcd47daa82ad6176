/*
 * Shows one purchase state at a time by switching between icons that all exist from the start. The
 * builder turns a small table into the entries that ShowState later searches, and PrepareInternal
 * starts the popup in the processing state. The three Purchase methods then move it on; success
 * also fills the reward row asynchronously. OK closes the popup with the success flag, which
 * PurchaseSuccess sets and nothing here resets.
 */
#include "Ui/PopUps/Framework/ShopResultPopup.h"

#include <utility>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Inventory/HiddenResourceTrait.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/Shop/ShopProductConfig.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/Inventory/ResourceDataWidgetExtensions.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/FrameworkPopupLayout.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

// One row of the build-time table. Name, sprite and colour are used up in making the icon; type,
// text and showOk are copied into the entry that ShowState reads.
struct StateLook {
    ShopResultPopup::ResultIcon type;
    const char* name;
    const char* sprite;
    engine::Color color;
    const char* text;
    bool showOk;
};

}  // namespace

void ShopResultPopup::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(PopupConstants::ShopResultPopupAsset, [](engine::GameObject& root) {
        FrameworkPopupLayout::AddRoot(root);
        auto* popup = root.AddComponent<ShopResultPopup>();
        FrameworkPopupLayout::Backdrop(root, "Dim", "white", {0, 0, 0, 0.6f});
        engine::GameObject& panel = *PopUpLayout::Box(root, "Panel", {0, 0}, {900, 900});
        FrameworkPopupLayout::Frame(panel, {900, 900});
        Views views;
        // Each ResultIcon value needs a row: for a type without one, ShowState would hide all
        // icons and leave the old text and button in place. Processing is the only row without OK,
        // so the button cannot dismiss the popup while the purchase runs.
        const StateLook looks[] = {
            {ResultIcon::Success, "Success", "check", PopUpLayout::Confirm, "Purchase successful!", true},
            {ResultIcon::Deferred, "Deferred", "ring", {0.95f, 0.7f, 0.2f, 1}, "Your purchase is pending.", true},
            {ResultIcon::Failure, "Failure", "cross", PopUpLayout::Decline, "Purchase failed", true},
            {ResultIcon::Processing, "Processing", "ring", {0.5f, 0.5f, 0.6f, 1}, "Processing...", false},
        };
        for (const StateLook& look : looks) {
            engine::Image* icon = PopUpLayout::Picture(panel, look.name, look.sprite, {0, 280}, {200, 200}, look.color);
            // All icons share the same position, so they start hidden and ShowState turns on the
            // one that matches.
            icon->GetGameObject().SetActive(false);
            views.ResultIcons.push_back({look.type, &icon->GetGameObject(), look.text, look.showOk});
        }
        views.InfoText = PopUpLayout::Label(panel, "Info", 48, 90);

        engine::GameObject* viewport = PopUpLayout::Box(panel, "Rewards", {0, -110}, {820, 190});
        viewport->AddComponent<engine::RectMask>();
        auto* scroll = viewport->AddComponent<engine::ScrollRect>();
        scroll->SetVertical(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
        engine::GameObject* content = viewport->CreateChild("Content");
        engine::RectTransform* contentRect = content->EnsureRectTransform();
        // Anchor and pivot sit at the left edge, so the row grows to the right as cells are added
        // and its first cell stays put.
        contentRect->SetAnchors({0, 0.5f}, {0, 0.5f});
        contentRect->SetPivot({0, 0.5f});
        contentRect->SetSizeDelta({820, 180});
        auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
        row->SetSpacing(20);
        row->SetChildControlSize(false, false);
        row->SetChildForceExpand(false, false);
        // The width follows the cells while the height stays 180. With cells 200 wide, three need
        // 3 * 200 + 2 * 20 = 640 and fit into the 820 viewport; five need 1080, which leaves 260
        // to scroll.
        content->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetViewport(viewport->EnsureRectTransform());
        scroll->SetContent(contentRect);
        views.RewardScrollView = scroll;
        views.RewardContainer = content;
        views.RewardCell = {MetaWidgetTemplates::ResourceCell};
        views.OkButton = PopUpLayout::Button(panel, "Ok", OkButtonId, "OK", {0, -340}, PopUpLayout::Confirm);
        popup->SetViews(std::move(views));
    });
}

void ShopResultPopup::Init(ContextBase& context) {
    VTPopup::Init(context);
    _prefabFactoryService = &context.GetService<IPrefabFactoryService>();
    if (UiButton* ok = _views.OkButton.Get()) SubscribeButton(*ok, [this] { OnOkClicked(); });
}

engine::Task<void> ShopResultPopup::PrepareInternal() {
    // Sets icon, text and button before the popup is shown, so the inactive icons from the
    // template never appear as an empty panel.
    ShowState(ResultIcon::Processing);
    return engine::Task<void>::CompletedTask();
}

void ShopResultPopup::PurchaseSuccess(const ShopProductConfig& product) {
    _purchaseSucceeded = true;
    ShowState(ResultIcon::Success);
    // Not awaited: the success text and OK appear at once, and the reward cells follow when they
    // are ready.
    ShowRewards(product.Rewards).Forget();
}

void ShopResultPopup::PurchaseDeferred() { ShowState(ResultIcon::Deferred); }

void ShopResultPopup::PurchaseFailed(const std::string& error) { ShowState(ResultIcon::Failure, error); }

// The extra text goes on a line of its own below the state's text: Failure with "No network" gives
// "Purchase failed", a line break, then "No network". An empty one adds no line break.
void ShopResultPopup::ShowState(ResultIcon icon, const std::string& additionalInfo) {
    for (const ResultIconEntry& entry : _views.ResultIcons) {
        if (engine::GameObject* object = entry.ResultObject.Get()) object->SetActive(entry.Type == icon);
        // The switch above must run for each entry, since it also turns off the previous icon;
        // text and button are touched for the match alone.
        if (entry.Type != icon) continue;
        if (UiButton* ok = _views.OkButton.Get()) ok->GetGameObject().SetActive(entry.ShowOkButton);
        if (engine::Text* info = _views.InfoText.Get())
            info->SetText(additionalInfo.empty() ? entry.StateText : entry.StateText + "\n" + additionalInfo);
    }
}

// Takes the collection by value because the coroutine suspends and its caller does not wait: a
// reference to the product's rewards could outlive the product.
engine::Task<void> ShopResultPopup::ShowRewards(ResourceCollection rewards) {
    std::vector<engine::Task<ResourceDataWidget*>> cells;
    for (const ResourceData& reward : rewards) {
        const ResourceConfig* config = reward.Config.Get();
        // A reward whose config is missing does not count as hidden and still gets a cell.
        if (config && config->HasTrait<HiddenResourceTrait>()) continue;
        cells.push_back(ResourceDataWidgetExtensions::InstantiateSetupAsync(_views.RewardCell, *_prefabFactoryService, engine::Vector3{},
                                                                           _views.RewardContainer.Get(), reward));
    }
    // All cells are requested before the first wait, and the row is complete only when the last
    // one is done.
    for (auto& cell : cells) co_await cell;
    engine::CancellationToken destroyed = GetGameObject().GetCancellationTokenOnDestroy();
    // Gives the layout a frame to size the row around the new cells; a scroll position set earlier
    // would refer to the old width. The token ends the wait if the popup is destroyed meanwhile.
    co_await engine::NextFrame(destroyed);
    if (engine::ScrollRect* scroll = _views.RewardScrollView.Get()) scroll->SetNormalizedPosition(0, 0);
}

void ShopResultPopup::OnOkClicked() {
    // A second tap while the popup closes is ignored, so one result is handed back.
    if (_isClosing) return;
    _isClosing = true;
    Close(Result{_purchaseSucceeded}, true).Forget();
}

}  // namespace parlor
