#include "Ui/PopUps/PlayOnPopUpView.h"

#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/PopUps/PlayOnPopUpContentWidget.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void PlayOnPopUpView::RegisterTemplate(engine::TemplateRegistry& templates, std::vector<PlayOnContentData> contents) {
    templates.Register(TemplateKey, [contents = std::move(contents)](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<PlayOnPopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {940, 1300});
        engine::GameObject* coins = PopUpLayout::Box(panel, "CoinsCounter", {0, 560}, {320, 110});
        view->_coinsWidgetView = &MetaWidgetTemplates::BuildCoinsCounter(*coins);
        view->_headerText = PopUpLayout::Label(panel, "Header", 88, 420);
        view->_headerText->SetBold(true);
        view->_headerText2 = PopUpLayout::Label(panel, "Header2", 44, 330);
        engine::GameObject* plate =
            &PopUpLayout::Picture(panel, "TagPlate", "capsule", {0, 220}, {700, 100}, {0.95f, 0.75f, 0.3f, 1})->GetGameObject();
        view->_tagPlateText = PopUpLayout::Label(*plate, "Text", 52, 0, 680);
        view->_contentContainer = PopUpLayout::Box(panel, "Content", {0, -20}, {700, 340});
        for (std::size_t i = 0; i < contents.size(); ++i) {
            ContentEntry entry{contents[i], {}};
            if (!contents[i].TagText.empty()) {
                const std::string name = "Tag" + std::to_string(i);
                engine::Text* tag = PopUpLayout::Label(panel, name.c_str(), 44, -250, 700);
                tag->SetText(contents[i].TagText);
                tag->GetGameObject().SetActive(false);
                entry.Tag = &tag->GetGameObject();
            }
            view->_miniGameContainers.push_back(std::move(entry));
        }
        const std::string id = ScreenIds::PlayOnPopUp;
        view->_actionBtn = PopUpLayout::Button(panel, "PlayOn", id + ".Primary", "", {0, -430}, PopUpLayout::Confirm, {460, 160});
        view->_price.Build(*view->_actionBtn.Get());
        view->_closeBtn = PopUpLayout::Button(panel, "Close", id + ".Secondary", "X", {390, 560}, PopUpLayout::Decline, {110, 110});
        view->AddButtonEvent(view->_closeBtn.Get(), view->CloseBtnClicked);
        view->AddButtonEvent(view->_actionBtn.Get(), view->PlayOnBtnClicked);
        view->AddButtonEvent(view->_coinsWidgetView->CoinsShopButton(), view->CoinsShopButtonClicked);
    });
}

void PlayOnPopUpView::SetServices(IPrefabFactoryService& prefabFactoryService) { _prefabFactoryService = &prefabFactoryService; }

void PlayOnPopUpView::Configure(MiniGameType miniGameType, MiniGameFailReason failReason, const std::string& headerText,
                                const std::string& tagPlateText, const ResourceData& playOnCost, bool updateContent) {
    if (updateContent) SelectContent(miniGameType, failReason);
    if (engine::Text* text = _headerText.Get()) text->SetText(headerText);
    if (engine::Text* text = _headerText2.Get()) text->SetText(headerText);
    if (engine::Text* text = _tagPlateText.Get()) text->SetText(tagPlateText);
    _price.SetValueText(playOnCost);
    if (CoinsWidgetView* coins = _coinsWidgetView.Get()) coins->ConfigureClickable(true);
}

std::vector<engine::GameObject*> PlayOnPopUpView::Tags() const {
    std::vector<engine::GameObject*> tags;
    for (const ContentEntry& entry : _miniGameContainers) tags.push_back(entry.Tag.Get());
    return tags;
}

void PlayOnPopUpView::SelectContent(MiniGameType miniGameType, MiniGameFailReason failReason) {
    for (ContentEntry& entry : _miniGameContainers)
        if (engine::GameObject* tag = entry.Tag.Get()) tag->SetActive(false);
    for (ContentEntry& entry : _miniGameContainers) {
        if (entry.Data.MiniGame != miniGameType || entry.Data.FailReason != failReason) continue;
        if (!entry.Data.ContentPrefab.empty()) CreateContent(engine::Ref<PlayOnPopUpView>(this), {entry.Data.ContentPrefab}).Forget();
        if (engine::GameObject* tag = entry.Tag.Get()) tag->SetActive(true);
    }
}

// A content template that fails to build leaves the area empty; the offer stays usable.
engine::Task<void> PlayOnPopUpView::CreateContent(engine::Ref<PlayOnPopUpView> self, Prefab<PlayOnPopUpContentWidget> contentPrefab) {
    PlayOnPopUpView* view = self.Get();
    if (!view || !view->_prefabFactoryService || !view->_contentContainer) co_return;
    PlayOnPopUpContentWidget* content = nullptr;
    try {
        content = co_await view->_prefabFactoryService->InstantiateSetupAsync<PlayOnPopUpContentWidget>(
            contentPrefab, {0, 0, 0}, view->_contentContainer.Get(), [](PlayOnPopUpContentWidget& widget) { widget.Setup(); });
    } catch (const std::exception& error) {
        ELog::LogError("[PlayOnPopUpView] The content '" + contentPrefab.Key + "' failed: " + error.what());
        co_return;
    }
    view = self.Get();
    if (!view || !content) co_return;
    if (auto* rect = content->GetGameObject().GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    view->_content = content;
}

}  // namespace parlor
