#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class SafeAreaService;
class UiButton;

struct BoosterConfirmationUiWidgetParam {
    std::string Icon;  // sprite key of the booster's icon
    std::string Description;
    // The booster button that started the confirmation: drawn above the overlay.
    engine::GameObject* Button = nullptr;
    bool HasOverlay = false;
    std::function<void()> CloseCallback;  // may be empty
};

// The bubble that drops in from the top while a booster waits for its target: the booster's icon
// and text, an optional overlay dimming the screen with the tapped booster button kept above it,
// and a close button that runs the callback it was given. It decides nothing itself.
class BoosterConfirmationUiWidget : public VTWidget<BoosterConfirmationUiWidgetParam> {
public:
    using Param = BoosterConfirmationUiWidgetParam;
    static constexpr const char* TemplateKey = "Hud/BoosterConfirmation";
    static constexpr const char* CloseButtonId = "BoosterConfirmation.Close";
    static constexpr float AppearSeconds = 0.25f;
    static constexpr float HideSeconds = 1.0f / 6.0f;
    static constexpr int ButtonSortingOrder = 10;

    struct Parts {
        engine::Image* overlay = nullptr;
        engine::RectTransform* bubbleContainer = nullptr;
        engine::Text* description = nullptr;
        engine::Image* image = nullptr;
        UiButton* closeButton = nullptr;
    };
    static void RegisterTemplate(engine::TemplateRegistry& templates);
    void SetParts(const Parts& parts);

    void Setup(std::string icon, std::string description, engine::GameObject* button, bool hasOverlay,
               std::function<void()> closeCallback);
    engine::Task<void> AppearAnimation();
    engine::Task<void> HideAnimation();

    float FinalOpacity = 0.9f;
    engine::Canvas* AddedCanvas() const { return _addedCanvas.Get(); }
    engine::Image* Overlay() const { return _overlay.Get(); }
    engine::RectTransform* BubbleContainer() const { return _bubbleContainer.Get(); }
    UiButton* CloseButton() const { return _closeButton.Get(); }
    float BubbleInitialPosition() const { return _bubbleInitialPosition; }
    // The bubble's anchored y when it is out of view, above the top inset.
    float HiddenPosition() const;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;
    void Dispose() override;

private:
    void OnButtonClicked();
    void RemoveAddedCanvas();
    void SetOverlayAlpha(float alpha);
    float OverlayAlpha() const;
    engine::Task<void> Play(engine::Tween tween);
    engine::Task<void> SlideAndFade(float y, engine::Ease slideEase, float alpha, engine::Ease fadeEase, float seconds);

    engine::Ref<engine::Image> _overlay;
    engine::Ref<engine::RectTransform> _bubbleContainer;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Image> _image;
    engine::Ref<UiButton> _closeButton;
    SafeAreaService* _safeAreaService = nullptr;
    float _safeAreaTop = 0;
    float _bubbleInitialPosition = 0;
    engine::Ref<engine::Canvas> _addedCanvas;
    engine::Tween _tween;
};

}  // namespace parlor
