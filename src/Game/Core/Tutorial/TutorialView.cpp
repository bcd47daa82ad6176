/*
 * Builds the tutorial's canvas hierarchy from a registered template and holds the few operations
 * that depend on the view's parts. The template callback creates the objects, stores them in the
 * view's references and switches off the overlays, arrows and hands. Awake settles which of the
 * two messages is visible from `useSimpleMessage`, and the bubble accessors follow the same flag,
 * so callers work with either message in the same way.
 */
#include "Game/Core/Tutorial/TutorialView.h"

#include "Game/Core/Tutorial/TutorialHandController.h"
#include "Game/Core/Tutorial/TutorialOverlay.h"
#include "Game/Core/Tutorial/TutorialOverlaySimple.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "engine/anim/BuiltInSkeletons.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

// The flag is read on each call, but Awake is what swaps the two objects: changing it later
// redirects callers without hiding the other message.
engine::GameObject* TutorialView::Bubble() const { return useSimpleMessage ? simpleMessage.Get() : bubble.Get(); }

engine::Text* TutorialView::BubbleText() const { return useSimpleMessage ? simpleMessageText.Get() : bubbleText.Get(); }

void TutorialView::UpdateBubbleTextColor(bool isAlert) {
    engine::Text* text = bubbleText.Get();
    if (!text) return;
    // Colours are stored as bytes and handed on as fractions of 255: 51 becomes 0.2.
    const Color32 c = isAlert ? bubbleTextAlertColor : bubbleTextColor;
    text->SetColor({c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
}

void TutorialView::PrepareOverWorldBoard(engine::Vector2 screenSize) {
    if (engine::Canvas* own = Canvas()) own->SetScreenSize(screenSize);
    // The flag belongs to the HoleOverlay that sits on the same object as the TutorialOverlay, as
    // the template builds them.
    if (TutorialOverlay* holes = Overlay())
        if (auto* overlayHoles = holes->GetGameObject().GetComponent<engine::HoleOverlay>()) overlayHoles->letTapsThrough = true;
}

void TutorialView::Awake() {
    if (engine::GameObject* tap = tapToContinueText.Get()) tap->SetActive(false);
    if (engine::GameObject* simple = simpleMessage.Get()) simple->SetActive(useSimpleMessage);
    if (engine::GameObject* full = bubble.Get()) full->SetActive(!useSimpleMessage);
}

namespace {

// Anchored to all four corners with no extra size, so the child keeps its parent's size when that
// changes.
engine::GameObject* Stretched(engine::GameObject& parent, const char* name) {
    engine::GameObject* object = parent.CreateChild(name);
    engine::RectTransform* rect = object->EnsureRectTransform();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return object;
}

// Anchored to the parent's centre: `position` is an offset from there, and the size does not
// follow the parent.
engine::GameObject* Box(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = parent.CreateChild(name);
    engine::RectTransform* rect = object->EnsureRectTransform();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

// Stretched over its parent less `inset` across and down (the parent's width may shrink to fit the screen).
engine::Text* Label(engine::GameObject& parent, const char* name, const char* text, float fontSize, engine::Vector2 inset) {
    engine::GameObject* object = Stretched(parent, name);
    // With stretched anchors the size delta is added to the parent's size, so an inset of 60
    // leaves 760 of an 820-wide bubble, and still 60 less when the bubble is narrowed.
    object->GetComponent<engine::RectTransform>()->SetSizeDelta({-inset.x, -inset.y});
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAlign::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace

void TutorialView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        engine::RectTransform* rootRect = root.EnsureRectTransform();
        rootRect->StretchToParent();
        // Laid out for the reference resolution; the scaler counts only where this is the root canvas.
        root.AddComponent<engine::CanvasScaler>();
        auto* canvas = root.AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(20000);  // above the HUD and its popups
        auto* group = root.AddComponent<engine::CanvasGroup>();
        auto* view = root.AddComponent<TutorialView>();
        view->canvas = canvas;
        view->view = group;

        // The darkening overlay and the bubble's tappable layer span the whole screen.
        engine::GameObject* overlayObject = Stretched(root, "Overlay");
        // One object carries both the graphic that darkens the screen and the component that
        // receives the cutouts and is given that graphic.
        auto* holes = overlayObject->AddComponent<engine::HoleOverlay>();
        holes->SetColor({0, 0, 0, 0.7f});
        auto* overlay = overlayObject->AddComponent<TutorialOverlay>();
        overlay->SetImage(*holes);
        view->overlay = overlay;
        overlayObject->SetActive(false);

        engine::GameObject* container = Stretched(root, "Container");
        // The safe-area offsets are applied to this rectangle. The bubble, the messages and the
        // tap text are its children and follow it, while the darkening overlay and the hands hang
        // from the root and are not inset.
        view->container = container->GetComponent<engine::RectTransform>();

        engine::GameObject* bubbleOverlayObject = Stretched(*container, "OverlayBubble");
        auto* catcher = bubbleOverlayObject->AddComponent<engine::Image>();
        // Alpha 0 keeps the layer invisible. Its raycast target is not switched off, unlike that
        // of the other images here, because the layer is there to take taps.
        catcher->SetColor({0, 0, 0, 0});
        view->overlayBubble = bubbleOverlayObject->AddComponent<TutorialOverlaySimple>();
        bubbleOverlayObject->SetActive(false);

        // Only the starting width: FitBubbleInSafeArea sets it again for the space available, and
        // leaves the height of 260 alone.
        auto* bubblePanel = Box(*container, "Bubble", {0, 0}, {view->bubbleWidth, 260})->AddComponent<engine::Image>();
        bubblePanel->SetSprite("panel");
        bubblePanel->SetType(engine::ImageMode::Sliced);
        bubblePanel->SetColor({0.97f, 0.95f, 0.9f, 1});
        bubblePanel->SetRaycastTarget(false);
        engine::GameObject& bubbleObject = bubblePanel->GetGameObject();
        view->bubble = &bubbleObject;
        view->bubbleText = Label(bubbleObject, "Text", "", 52, {60, 40});
        // Set before the call below, which copies the colour into the text; assigning the field
        // alone changes nothing on screen.
        view->bubbleTextColor = {64, 51, 89, 255};
        view->UpdateBubbleTextColor(false);
        // The arrows are direct children of the bubble. FitBubbleInSafeArea depends on that: it
        // skips an arrow with another parent.
        auto arrow = [&](const char* name, float y, float rotation) {
            auto* image = Box(bubbleObject, name, {0, y}, {80, 80})->AddComponent<engine::Image>();
            image->SetSprite("arrow");
            image->SetColor({0.97f, 0.95f, 0.9f, 1});
            image->SetRaycastTarget(false);
            image->GetGameObject().GetTransform().SetLocalRotation(rotation);
            image->GetGameObject().SetActive(false);
            return &image->GetGameObject();
        };
        view->bubbleUpArrow = arrow("UpArrow", 160, 90);
        view->bubbleDownArrow = arrow("DownArrow", -160, -90);

        // Made in both modes, like the bubble, so the template need not know which one Awake will
        // show.
        engine::GameObject* simple = Box(*container, "SimpleMessage", {0, 0}, {view->simpleMessageWidth, 160});
        view->simpleMessage = simple;
        view->simpleMessageText = Label(*simple, "Text", "", 56, {0, 0});

        engine::GameObject* tap = Box(*container, "TapToContinue", {0, -760}, {900, 100});
        Label(*tap, "Text", "Tap to continue", 44, {0, 0});
        view->tapToContinueText = tap;

        auto* handImage = Box(root, "Hand", {0, 0}, {140, 140})->AddComponent<engine::Image>();
        handImage->SetSprite("arrow");
        handImage->SetRaycastTarget(false);
        // Scripts and tests follow the hand as a player does: a tap where it points.
        handImage->GetGameObject().AddComponent<AutomatedInteractionId>(TutorialView::HandAutomationId);
        view->hand = handImage->GetGameObject().GetComponent<engine::RectTransform>();
        handImage->GetGameObject().SetActive(false);

        engine::GameObject* skeletal = Box(root, "SkeletalHand", {0, 0}, {0, 0});
        auto* skeleton = skeletal->AddComponent<engine::SkeletonGraphic>();
        skeleton->Initialize(engine::BuiltInSkeletons::PointingHand());
        // The same id as on the plain hand, so scripts look for one name whichever hand is in use.
        skeletal->AddComponent<AutomatedInteractionId>(TutorialView::HandAutomationId);
        auto* controller = skeletal->AddComponent<TutorialHandController>();
        controller->graphic = skeleton;
        // All three kinds play the "tap" animation. None has no entry, since it asks for no
        // skeletal hand.
        controller->handAnimations = {{HandAnimationType::Zoom, "tap", true},
                                      {HandAnimationType::SlideUp, "tap", true},
                                      {HandAnimationType::SlideDown, "tap", true}};
        view->skeletalHand = controller;
        skeletal->SetActive(false);
    });
}

}  // namespace parlor
