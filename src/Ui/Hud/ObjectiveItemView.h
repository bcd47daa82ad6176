#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class AudioClip;
class Canvas;
class GameObject;
class Image;
class LayoutElement;
class TemplateRegistry;
class Text;
class UiParticleEmitter;
}  // namespace engine

namespace parlor {

class IAudioService;
class ILevelObjectiveModel;

struct ObjectiveItemViewParam {
    const ILevelObjectiveModel* Model = nullptr;
    std::string Sprite;
    int ParentCanvasSortingOrder = 0;
};

// One cell of the objectives bar: the goal's picture and what is left of it. It pops above its
// neighbours for a while when the goal advances and collapses sideways once the goal is done, so
// the bar closes the gap; a clean-up readies it for the next level's goals.
class ObjectiveItemView : public VTWidget<ObjectiveItemViewParam> {
public:
    using Param = ObjectiveItemViewParam;
    using Clip = std::shared_ptr<const engine::AudioClip>;
    static constexpr const char* TemplateKey = "Hud/ObjectiveItem";
    static constexpr float CellSize = 140;
    static constexpr int SelectionAnimationDurationInFrames = 30;
    static constexpr int ScaleAnimationDurationOffsetInFrames = 50;
    static constexpr int ScaleAnimationDurationInFrames = 18;

    struct Parts {
        engine::LayoutElement* layoutElement = nullptr;
        engine::Image* image = nullptr;
        engine::Text* text = nullptr;
        engine::Animator* animator = nullptr;
        engine::UiParticleEmitter* completeParticles = nullptr;
        engine::Canvas* canvas = nullptr;
        engine::GameObject* visual = nullptr;  // what the animator's states move
    };
    static void RegisterTemplate(engine::TemplateRegistry& templates);
    void SetParts(const Parts& parts);
    void SetSfxs(std::vector<Clip> changeSfxs, std::vector<Clip> completeSfxs);

    void Setup(const ILevelObjectiveModel* model, std::string sprite, int parentCanvasSortingOrder);
    void PlaySelectAnimation();
    void PlayCompleteAnimation();
    // Entry point of the complete animation's event.
    void PlayCompleteParticles();
    void CleanUp();
    // Above 0 lifts the cell by that much over its order; 0 takes the lift back; below 0 nothing.
    void SetDeltaForObjectives(int delta);

    bool IsCompleted() const { return _isCompleted; }
    bool IsCleanedUp() const { return _isCleanedUp; }
    int SortingOrder() const;
    float MinWidth() const;
    const std::string& CountText() const;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    void SetSortingOrder(int order);
    void SetTrigger(int id);
    void PlayRandomSfx(const std::vector<Clip>& clips, int& lastIndex);
    void RefreshCount();
    void OnStateEntered(const std::string& state);

    engine::Ref<engine::LayoutElement> _layoutElement;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::UiParticleEmitter> _completeParticles;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::GameObject> _visual;
    std::vector<Clip> _changeSfxs;
    std::vector<Clip> _completeSfxs;
    float _initialMinWidth = CellSize;
    bool _isCompleted = false;
    bool _isCleanedUp = false;
    int _sortingOrderDelta = 0;
    engine::Tween _selectionAnimation;
    engine::Tween _completeAnimation;
    engine::Tween _statePop;
    engine::Connection _stateEntered;
    engine::Connection _stateEvent;
    IAudioService* _audioService = nullptr;
};

}  // namespace parlor
