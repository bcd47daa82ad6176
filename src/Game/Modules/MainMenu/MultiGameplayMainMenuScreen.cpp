#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"

#include "Services/UiManagerService/ScreenAnimator.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void MultiGameplayMainMenuScreen::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        root.AddComponent<MultiGameplayMainMenuScreen>();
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
        label("Subtitle", SubtitleText, 64, -80);
    });
}

}  // namespace parlor
