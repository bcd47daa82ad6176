#pragma once

#include <memory>
#include <vector>

#include "Utilities/MoveDirection.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {
class CancellationTokenSource;
class RichText;
struct TextMeshInfo;
}  // namespace engine

namespace parlor {

// Flies a text in character by character (or word by word) when it is shown: each character
// starts displaced, turned, scaled to nothing and optionally transparent, and settles along an
// easing curve, one after the other. Works on every RichText on the object and below it (a text
// and its shadow copy, say) by moving their character quads before each draw; the text itself is
// never changed. OnShowComplete reports the end of a show. It reads its settings and finds its
// layers when enabled: builders add and configure it while its object is inactive, texts first.
class TextMotionTool : public engine::Component {
public:
    TextMotionTool() { _receivesUpdates = false; }
    ~TextMotionTool() override;

    // Restarts the show from the first character.
    void PlayShow();
    engine::Signal<>& OnShowComplete() { return _onShowComplete; }
    bool IsShowing() const { return _activeAnimation != nullptr; }
    // Per character: 0 not started, 1 settled.
    const std::vector<float>& CharProgresses() const { return _charProgresses; }
    // Per character: seconds after the start delay at which it begins.
    const std::vector<float>& CharDelays() const { return _charDelays; }
    const std::vector<engine::Ref<engine::RichText>>& TextLayers() const { return _textLayers; }

    void SetPlayOnStart(bool value) { _playOnStart = value; }
    void SetWaitForVisibility(bool value) { _waitForVisibility = value; }
    void SetLoopForTesting(bool value) { _loopForTesting = value; }
    void SetDirection(MoveDirection value) { _direction = value; }
    void SetTravelDistance(float value) { _travelDistance = value; }
    void SetStartRotation(engine::Vector3 degrees) { _startRotation = degrees; }
    void SetRandomAngleChaos(float degrees) { _randomAngleChaos = degrees; }
    void SetUseOpacityFade(bool value) { _useOpacityFade = value; }
    void SetEnableArc(bool value) { _enableArc = value; }
    void SetArcRadius(float value) { _arcRadius = value; }
    void SetAnimateByWord(bool value) { _animateByWord = value; }
    void SetStartDelay(float seconds) { _startDelay = seconds; }
    void SetLetterDuration(float seconds) { _letterDuration = seconds; }
    void SetWaveDelay(float seconds) { _waveDelay = seconds; }
    void SetUseCustomCurve(bool value) { _useCustomCurve = value; }
    void SetEnterCurve(engine::AnimationCurve curve) { _enterCurve = std::move(curve); }
    void SetStandardEase(engine::Ease ease) { _standardEase = ease; }
    // Replaces the layers found on the object; for builders that want a particular set.
    void SetTextLayers(std::vector<engine::Ref<engine::RichText>> layers) { _textLayers = std::move(layers); }

    // Overshoots to 1.3 at 40 %, dips to 0.9 at 70 %, settles at 1.
    static engine::AnimationCurve DefaultEnterCurve();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitializeTextLayers();
    void SetAllProgress(float value, int size);
    void CalculateDelays(int charCount);
    void UpdateMeshes();
    void ApplyTextTransformation(engine::TextMeshInfo& info);
    engine::Vector3 StartOffset() const;
    static void StopRoutine(std::shared_ptr<engine::CancellationTokenSource>& routine);
    engine::Task<void> AnimateVertexText(std::shared_ptr<engine::CancellationTokenSource> cancel);
    engine::Task<void> WaitUntilVisibleAndPlay(std::shared_ptr<engine::CancellationTokenSource> cancel);
    engine::Task<void> LoopRoutine(std::shared_ptr<engine::CancellationTokenSource> cancel);
    bool IsVisible() const;
    int FirstLayerCharacterCount() const;

    bool _playOnStart = true;
    bool _waitForVisibility = true;
    bool _loopForTesting = false;
    MoveDirection _direction = MoveDirection::ScaleOnly;
    float _travelDistance = 0;
    engine::Vector3 _startRotation;
    float _randomAngleChaos = 15;
    bool _useOpacityFade = false;
    bool _enableArc = false;
    float _arcRadius = 50;
    bool _animateByWord = false;
    float _startDelay = 0;
    float _letterDuration = 0.5f;
    float _waveDelay = 0.06f;
    bool _useCustomCurve = true;
    engine::AnimationCurve _enterCurve = DefaultEnterCurve();
    engine::Ease _standardEase = engine::Ease::OutBack;
    engine::Signal<> _onShowComplete;

    std::vector<engine::Ref<engine::RichText>> _textLayers;
    std::vector<engine::Connection> _layerHooks;
    // Non-null while a show runs; cancelling it stops the show.
    std::shared_ptr<engine::CancellationTokenSource> _activeAnimation;
    // The visibility wait or the test loop.
    std::shared_ptr<engine::CancellationTokenSource> _waitRoutine;
    std::vector<float> _charProgresses;
    std::vector<float> _charDelays;
    bool _hasStartedOrFinished = false;
};

}  // namespace parlor
