#include "Ui/PopUps/LevelFlowPopUpView.h"

#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

engine::GameObject* Box(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
    auto* o = parent.CreateChild(name);
    auto* rt = o->EnsureRectTransform();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return o;
}

engine::Text* Label(engine::GameObject& parent, const char* name, float size, float y) {
    auto* t = Box(parent, name, {0, y}, {820, 140})->AddComponent<engine::Text>();
    t->SetFontSize(size);
    t->SetAlignment(engine::TextAlign::MiddleCenter);
    t->SetColor({0.25f, 0.2f, 0.35f, 1});
    t->SetRaycastTarget(false);
    return t;
}

UiButton* MakeButton(engine::GameObject& parent, const char* name, const std::string& automationId, const char* text,
                     float x, engine::Color color) {
    engine::GameObject* object = Box(parent, name, {x, -320}, {380, 150});
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite("rounded_rect");
    image->SetType(engine::ImageMode::Sliced);
    image->SetColor(color);
    auto* button = object->AddComponent<engine::Button>();
    auto* label = Box(*object, "Label", {0, 0}, {360, 130})->AddComponent<engine::Text>();
    label->SetFontSize(56);
    label->SetAlignment(engine::TextAlign::MiddleCenter);
    label->SetRaycastTarget(false);
    auto* uiButton = object->AddComponent<UiButton>();
    uiButton->SetButton(button);
    uiButton->SetText(label);
    uiButton->Init(text);
    object->AddComponent<AutomatedInteractionId>(automationId);
    return uiButton;
}

}  // namespace

void LevelFlowPopUpView::RegisterTemplates(engine::TemplateRegistry& templates) {
    templates.Register(PlayOnTemplateKey, [](engine::GameObject& root) {
        Build(root, ScreenIds::PlayOnPopUp, "Play On!", "Play on", "No thanks");
    });
    templates.Register(PlayOnAreYouSureTemplateKey, [](engine::GameObject& root) {
        Build(root, ScreenIds::PlayOnAreYouSurePopUp, "Are you sure?", "Play on", "Give up");
    });
    templates.Register(LoseTemplateKey, [](engine::GameObject& root) {
        Build(root, ScreenIds::LosePopUp, "Level failed", "Retry", "Home");
    });
}

void LevelFlowPopUpView::Build(engine::GameObject& root, const char* screenId, const char* title, const char* primary,
                               const char* secondary) {
    UiScreenCommon::AddTo(root);
    auto* view = root.AddComponent<LevelFlowPopUpView>();
    view->_screenId = screenId;
    // The dimmed backdrop takes every tap, so the board below is not reached.
    root.AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
    engine::GameObject* panelObject = Box(root, "Panel", {0, 0}, {900, 900});
    auto* panel = panelObject->AddComponent<engine::Image>();
    panel->SetSprite("panel");
    panel->SetType(engine::ImageMode::Sliced);
    panel->SetColor({0.97f, 0.95f, 0.9f, 1});
    Label(*panelObject, "Title", 88, 300)->SetText(title);
    view->_messageText = Label(*panelObject, "Message", 52, 60);
    view->_primary = MakeButton(*panelObject, "Primary", PrimaryButtonId(screenId), primary, 200, {0.3f, 0.7f, 0.35f, 1});
    view->_secondary = MakeButton(*panelObject, "Secondary", SecondaryButtonId(screenId), secondary, -200, {0.75f, 0.4f, 0.35f, 1});
}

void LevelFlowPopUpView::SetMessage(const std::string& message) {
    _message = message;
    if (engine::Text* text = _messageText.Get()) text->SetText(message);
}

void LevelFlowPopUpView::Subscribe() {
    if (UiButton* button = _primary.Get(); button && _primaryListener == 0)
        _primaryListener = button->Subscribe([this] { OnPrimaryClicked.Emit(); });
    if (UiButton* button = _secondary.Get(); button && _secondaryListener == 0)
        _secondaryListener = button->Subscribe([this] { OnSecondaryClicked.Emit(); });
}

void LevelFlowPopUpView::Unsubscribe() {
    if (UiButton* button = _primary.Get(); button && _primaryListener != 0) button->Unsubscribe(_primaryListener);
    if (UiButton* button = _secondary.Get(); button && _secondaryListener != 0) button->Unsubscribe(_secondaryListener);
    _primaryListener = _secondaryListener = 0;
    UiScreen::Unsubscribe();
}

}  // namespace parlor
