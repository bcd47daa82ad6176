#pragma once

#include <memory>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Minigames/CaptureCat/Utils/CtcCameraFramingCalculator.h"

namespace parlor {
class CameraManager;
class IUiManagerService;
class SafeAreaService;
}  // namespace parlor

namespace parlor::capturecat {

class CaptureCatLevelData;

struct CtcBoardCameraWidgetParam {
    std::shared_ptr<const CaptureCatLevelData> Level;
    // The HUD's top and bottom margins, in its canvas's units.
    float HeaderHeight = 0;
    float FooterHeight = 0;
};

// Frames the board in the game camera once per level: the whole board, with padding, in the band
// the HUD and the device's safe area leave free.
class CtcBoardCameraWidget : public VTWidget<CtcBoardCameraWidgetParam> {
public:
    using Param = CtcBoardCameraWidgetParam;

    void Setup(std::shared_ptr<const CaptureCatLevelData> level, float headerHeight, float footerHeight);

    // The free band as fractions of a screen `screenHeight` high; insets are the safe area's.
    static CtcScreenRect CreateGameFieldRect(float screenHeight, float bottomInset, float topInset, float headerHeight, float footerHeight);
    // Three decimals, exact halves to the even thousandth.
    static float RoundSize(float size);

    const CtcCameraFrameResult& LastFrame() const { return _lastFrame; }

    // While a booster pick's bubble hangs down to `bubbleBottom` (HUD units from the screen's
    // top), a board reaching up under it is framed below it; `RestoreFraming` puts the level's
    // own framing back.
    void FrameBelow(float bubbleBottom);
    void RestoreFraming();
    bool IsFramedBelowBubble() const { return _framedBelow; }
    static constexpr float BubbleMargin = 20;

    float _padding = 1;
    float _minOrthoSize = 5;
    float _catBoxSizeMultiplier = 0.9f;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    bool Frame(float headerHeight, CtcCameraFrameResult& frame) const;
    void Apply(const CtcCameraFrameResult& frame);
    // How far down the screen, as a fraction, the board's top sits in `frame`.
    float BoardTopFraction(const CtcCameraFrameResult& frame) const;

    CameraManager* _cameraManager = nullptr;
    IUiManagerService* _uiManagerService = nullptr;
    SafeAreaService* _safeAreaService = nullptr;
    CtcCameraFrameResult _lastFrame;
    bool _framedBelow = false;
};

}  // namespace parlor::capturecat
