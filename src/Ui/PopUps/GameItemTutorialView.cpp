/*
 * Builds the tutorial pop-up's object tree in code, fills it from an item config and controls when
 * its button accepts taps. The template wires the view's fields, and Configure then writes the
 * texts, swaps the item and disables the button. Showing starts the sounds, the end of the show
 * starts the delay that enables the button, and hiding cancels whatever is still pending. Taps
 * reach the outside through a signal, and only between Subscribe and Unsubscribe.
 */
#include "Ui/PopUps/GameItemTutorialView.h"

#include "Contexts/ContextBase.h"
#include "Game/Core/Tutorial/TutorialPopUpItemConfigScriptable.h"
#include "Services/AudioService/MetaWrqGameScreenAudioService.h"
#include "Services/AudioService/PooledEmitter.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/UiManagerService/ScreenAnimator.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/PopUps/LevelFlowPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void GameItemTutorialView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<GameItemTutorialView>();
        // The dimmed backdrop takes every tap, so nothing below the pop-up is reached.
        root.AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});

        // Anchors both corners to the parent's centre, so positions are offsets from there and
        // sizes are absolute. With centred pivots, the item box at y 60 and 420 tall spans -150 to
        // 270, which fits between the description's top at -200 and the sub-header's bottom at
        // 310.
        auto box = [](engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
            auto* o = parent.CreateChild(name);
            auto* rt = o->EnsureRectTransform();
            rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rt->SetAnchoredPosition(position);
            rt->SetSizeDelta(size);
            return o;
        };
        engine::GameObject* panelObject = box(root, "Panel", {0, 0}, {900, 1200});
        auto* panel = panelObject->AddComponent<engine::Image>();
        panel->SetSprite("panel");
        panel->SetType(engine::ImageMode::Sliced);
        panel->SetColor({0.97f, 0.95f, 0.9f, 1});
        // Labels ignore raycasts, so they never take a tap meant for something beneath them.
        auto label = [&](const char* name, float size, float y, engine::Color color) {
            auto* t = box(*panelObject, name, {0, y}, {820, 120})->AddComponent<engine::Text>();
            t->SetFontSize(size);
            t->SetAlignment(engine::TextAlign::MiddleCenter);
            t->SetColor(color);
            t->SetRaycastTarget(false);
            return t;
        };
        const engine::Color ink{0.25f, 0.2f, 0.35f, 1};
        // One bold header line: a second label under it never lines up with the face at every
        // size, so both header fields name this one.
        view->_headerTop = label("Header", 88, 480, ink);
        view->_headerTop->SetBold(true);
        view->_headerBottom = view->_headerTop;
        view->_subheader = label("Subheader", 60, 370, {0.85f, 0.45f, 0.1f, 1});
        view->_container = box(*panelObject, "Item", {0, 60}, {420, 420})->GetComponent<engine::RectTransform>();
        view->_bubbleDescription = label("Description", 48, -260, ink);

        engine::GameObject* buttonObject = box(*panelObject, "Button", {0, -460}, {460, 150});
        auto* buttonImage = buttonObject->AddComponent<engine::Image>();
        buttonImage->SetSprite("rounded_rect");
        buttonImage->SetType(engine::ImageMode::Sliced);
        buttonImage->SetColor({0.3f, 0.7f, 0.35f, 1});
        auto* button = buttonObject->AddComponent<engine::Button>();
        auto* buttonLabel = box(*buttonObject, "Label", {0, 0}, {420, 130})->AddComponent<engine::Text>();
        buttonLabel->SetFontSize(64);
        buttonLabel->SetAlignment(engine::TextAlign::MiddleCenter);
        // The label covers most of the button, so it must let taps through to it.
        buttonLabel->SetRaycastTarget(false);
        auto* uiButton = buttonObject->AddComponent<UiButton>();
        uiButton->SetButton(button);
        uiButton->SetText(buttonLabel);
        uiButton->Init("Got it!");
        buttonObject->AddComponent<AutomatedInteractionId>(LevelFlowPopUpView::PrimaryButtonId(ScreenIds::GameItemTutorialPopUp));
        view->_btn = uiButton;
    });
}

// May be called again for another item: the earlier item is destroyed first, so the container
// never keeps two built here. Call it before the show ends, because it disables the button and
// OnShowEnd is what enables it again.
void GameItemTutorialView::Configure(const TutorialPopUpItemConfigScriptable& cfg) {
    if (engine::Text* text = _headerTop.Get()) text->SetText(cfg.Header);
    // The template points both header fields at one label, so the second write is skipped then; a
    // layout with two labels gets the header in both.
    if (engine::Text* text = _headerBottom.Get(); text && text != _headerTop.Get()) text->SetText(cfg.Header);
    if (engine::Text* text = _subheader.Get()) text->SetText(cfg.Subheader);
    if (engine::Text* text = _bubbleDescription.Get()) text->SetText(cfg.BubbleDescription);
    if (engine::GameObject* previous = _item.Get()) GetEngine().Destroy(previous);
    // Cleared before the new item is attempted, so that Item() gives null, not the destroyed
    // object, when the config has no prefab or building it fails.
    _item = nullptr;
    engine::RectTransform* container = _container.Get();
    if (cfg.TutorialPrefab && container) {
        // Only a template error is absorbed here. The failure is logged, `_item` stays null and
        // the method goes on to disable the button as usual.
        try {
            _item = GetEngine().Templates().Instantiate(cfg.TutorialPrefab->Key, &container->GetGameObject());
        } catch (const engine::TemplateError& error) {
            // The pop-up still explains the item in words.
            ELog::LogError(std::string("[GameItemTutorialView] ") + error.what());
        }
    }
    SetButtonEnabled(false);
}

// Reports false if the button or its inner component is missing, so a caller cannot tell that from
// a disabled one.
bool GameItemTutorialView::IsButtonEnabled() const {
    const UiButton* button = _btn.Get();
    return button && button->Button() && button->Button()->IsInteractable();
}

void GameItemTutorialView::SetButtonEnabled(bool enabled) {
    if (UiButton* button = _btn.Get()) button->SetDisabled(!enabled);
}

// A listener id of 0 means not subscribed. The check makes a repeated call harmless; a second
// listener would emit the signal twice for one tap.
void GameItemTutorialView::Subscribe() {
    UiButton* button = _btn.Get();
    if (!button || _btnListener != 0) return;
    _btnListener = button->Subscribe([this] { OnBtnClicked.Emit(); });
}

// The id is reset even when the button no longer exists, so a later Subscribe is not blocked by a
// stale one.
void GameItemTutorialView::Unsubscribe() {
    if (UiButton* button = _btn.Get(); button && _btnListener != 0) button->Unsubscribe(_btnListener);
    _btnListener = 0;
    UiScreen::Unsubscribe();
}

// Without a context or audio service the pop-up shows silently. The shine's emitter is kept
// because OnHideStart has to stop it.
void GameItemTutorialView::OnShowStart() {
    UiScreen::OnShowStart();
    MetaWrqGameScreenAudioService* audio = Context() ? Context()->TryGetService<MetaWrqGameScreenAudioService>() : nullptr;
    if (!audio) return;
    audio->PlayNewTutorialItemUnlockedSfx();
    _shineSfxEmitter = audio->PlayShineSfx();
}

// A delay of zero or less enables the button at once. Otherwise, with the default of 1.0, it takes
// taps one second after the show has ended, not after it began.
void GameItemTutorialView::OnShowEnd() {
    if (_btnActivationDelay <= 0) {
        SetButtonEnabled(true);
        return;
    }
    // Drops a call still pending from an earlier show, which could otherwise enable the button too
    // early in this one.
    _activation.Kill();
    _activation = engine::Tweens::DelayedCall(_btnActivationDelay, [this] { SetButtonEnabled(true); }, true);
    // The delayed call captures `this`, so it is tied to the view's object and must not outlive
    // it.
    _activation.SetLink(GetGameObject());
}

// Killing the delayed call keeps the button from being enabled while the pop-up is leaving. The
// emitter reference is dropped after the stop, so a later hide does not stop it again.
void GameItemTutorialView::OnHideStart() {
    _activation.Kill();
    if (PooledEmitter* shine = _shineSfxEmitter.Get()) shine->Stop();
    _shineSfxEmitter = nullptr;
}

}  // namespace parlor
