#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class TutorialHandController;
class TutorialOverlay;
class TutorialOverlaySimple;

// The on-screen parts of a tutorial: the fading group, the safe-area container, the darkening
// overlay, the bubble's tappable overlay, the plain and the skeletal hand, the bubble (or the
// simple message) with its text and arrows, and the tap-to-continue text.
class TutorialView : public engine::Component {
public:
    struct Color32 {
        unsigned char r = 255, g = 255, b = 255, a = 255;
    };
    static constexpr const char* TemplateKey = "Tutorial/TutorialView";
    static constexpr const char* HandAutomationId = "TutorialHand";

    TutorialView() { _receivesUpdates = false; }

    // The game's tutorial view: a full-screen canvas with every part, hidden parts switched off.
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    // Over a board drawn in the world: the canvas starts at the window's size, since a level's first
    // step places its bubble and hand before the canvas is first drawn, and a tap in a hole goes
    // through to the board, whose tutorial manager decides whether the board takes it.
    void PrepareOverWorldBoard(engine::Vector2 screenSize);

    engine::Canvas* Canvas() const { return canvas.Get(); }
    engine::CanvasGroup* View() const { return view.Get(); }
    engine::RectTransform* Container() const { return container.Get(); }
    TutorialOverlay* Overlay() const { return overlay.Get(); }
    TutorialOverlaySimple* OverlayBubble() const { return overlayBubble.Get(); }
    engine::RectTransform* Hand() const { return hand.Get(); }
    engine::Animator* HandAnimator() const { return handAnimator.Get(); }
    TutorialHandController* SkeletalHand() const { return skeletalHand.Get(); }
    engine::GameObject* BubbleUpArrow() const { return bubbleUpArrow.Get(); }
    engine::GameObject* BubbleDownArrow() const { return bubbleDownArrow.Get(); }
    engine::GameObject* TapToContinueText() const { return tapToContinueText.Get(); }
    // The simple message when it is in use, else the full bubble.
    engine::GameObject* Bubble() const;
    engine::Text* BubbleText() const;

    // The full bubble's text (in either message mode) in the alert colour or the normal one.
    void UpdateBubbleTextColor(bool isAlert);
    // The width Bubble() takes when there is room for it.
    float PreferredBubbleWidth() const { return useSimpleMessage ? simpleMessageWidth : bubbleWidth; }

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> view;
    engine::Ref<engine::RectTransform> container;
    engine::Ref<TutorialOverlay> overlay;
    engine::Ref<TutorialOverlaySimple> overlayBubble;
    engine::Ref<engine::RectTransform> hand;
    engine::Ref<engine::Animator> handAnimator;
    engine::Ref<TutorialHandController> skeletalHand;
    bool useSimpleMessage = false;
    engine::Ref<engine::GameObject> simpleMessage;
    engine::Ref<engine::Text> simpleMessageText;
    engine::Ref<engine::GameObject> bubble;
    engine::Ref<engine::Text> bubbleText;
    engine::Ref<engine::GameObject> bubbleUpArrow;
    engine::Ref<engine::GameObject> bubbleDownArrow;
    Color32 bubbleTextColor{255, 255, 255, 255};
    Color32 bubbleTextAlertColor{255, 0, 0, 255};
    engine::Ref<engine::GameObject> tapToContinueText;
    // The widths the bubble and the simple message take when the safe area has room for them.
    float bubbleWidth = 820;
    float simpleMessageWidth = 900;
    // The least gap between the bubble and the safe area's edges, in canvas units.
    float bubbleMargin = 24;

protected:
    // Before first use: the tap-to-continue text hidden, the simple message or the bubble shown.
    void Awake() override;
};

}  // namespace parlor
