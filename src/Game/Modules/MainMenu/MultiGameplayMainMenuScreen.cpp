#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"

#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/UiManagerService/ScreenAnimator.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"
#include "Ui/Components/Inventory/LivesStateWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void MultiGameplayMainMenuScreen::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* screen = root.AddComponent<MultiGameplayMainMenuScreen>();
        root.AddComponent<engine::Image>()->SetColor({0.16f, 0.18f, 0.27f, 1});

        auto box = [](engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
            auto* o = parent.CreateChild(name);
            auto* rt = o->EnsureRectTransform();
            rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rt->SetAnchoredPosition(position);
            rt->SetSizeDelta(size);
            return o;
        };
        auto* panel = box(root, "Panel", {0, 0}, {900, 900})->AddComponent<engine::Image>();
        panel->SetSprite("panel");
        panel->SetType(engine::ImageMode::Sliced);
        panel->SetColor({0.97f, 0.95f, 0.9f, 1});
        auto label = [&](const char* name, const char* text, float size, float y) {
            auto* t = box(panel->GetGameObject(), name, {0, y}, {820, 160})->AddComponent<engine::Text>();
            t->SetText(text);
            t->SetFontSize(size);
            t->SetAlignment(engine::TextAlign::MiddleCenter);
            t->SetColor({0.25f, 0.2f, 0.35f, 1});
            return t;
        };
        label("Title", "Puzzle Parlor", 96, 150)->SetBold(true);
        label("Subtitle", SubtitleText, 64, 20);
        screen->_playButtons = box(panel->GetGameObject(), "PlayButtons", {0, -200}, {820, 400});

        auto topBar = [&](const char* name, float x) {
            auto* o = box(root, name, {x, -110}, {320, 110});
            o->EnsureRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
            return o;
        };
        screen->_coinsCounter = &MetaWidgetTemplates::BuildCoinsCounter(*topBar("CoinsCounter", -250));
        screen->_livesCounter = &MetaWidgetTemplates::BuildLivesCounter(*topBar("LivesCounter", 250));

        UiButton* settings =
            PopUpLayout::Button(root, "Settings", SettingsButtonId, "Settings", {0, -760}, {0.36f, 0.42f, 0.62f, 1}, {360, 120});
        screen->SetButtons(settings, nullptr);
    });
}

UiButton& MultiGameplayMainMenuScreen::AddPlayButton(const std::string& automationId, const std::string& title) {
    engine::GameObject* parent = _playButtons.Get();
    if (!parent) parent = &GetGameObject();
    const std::string name = "Play" + std::to_string(_playButtonCount);
    UiButton* button = PopUpLayout::Button(*parent, name.c_str(), automationId, title, {0, 0}, PopUpLayout::Confirm, {560, 130});
    auto* rt = button->GetGameObject().GetComponent<engine::RectTransform>();
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetAnchoredPosition({0, -70.0f - 150.0f * static_cast<float>(_playButtonCount)});
    ++_playButtonCount;
    return *button;
}

}  // namespace parlor
