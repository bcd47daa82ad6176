#pragma once

#include <cstdint>
#include <memory>

#include "Game/Core/Views/TouchWidgetBase.h"
#include "Game/Core/Views/TouchWidgetBaseParam.h"

namespace parlor {
class IHapticsService;
}

namespace parlor::triplematch {

class ITRMFieldItem;
class ITRMItemCaster;
class ITRMItemCollector;
class ITRMTouchTutorial;
class TRMFieldCamera;
class TRMSfxWidget;

struct TRMTouchWidgetParam : TouchWidgetBaseParam {
    ITRMItemCollector* GameWidget = nullptr;
    TRMSfxWidget* SfxWidget = nullptr;
};

// A finger on the pile: the item under it (a ray from the field camera, a forgiving sphere when
// the ray misses) is highlighted; sliding onto another item moves the highlight, sliding clearly
// away drops it, and lifting the finger asks the game to collect the highlighted item.
class TRMTouchWidget : public TouchWidgetBase<TRMTouchWidgetParam> {
public:
    static constexpr float DefaultDeselectWorldDistance = 0.5f;
    static constexpr float DefaultMissSelectWorldDistance = 0.3f;

    void Setup(ITRMItemCollector* gameWidget, TRMSfxWidget* sfxWidget, std::weak_ptr<const ILevelModel> levelModel);

    std::uint32_t selectableLayerMask = ~0u;
    float deselectWorldDistance = DefaultDeselectWorldDistance;
    float missSelectWorldDistance = DefaultMissSelectWorldDistance;

    // Null once its object is gone.
    ITRMFieldItem* CurrentItem() const;
    // The item a finger at the screen point would take first: the field camera's ray meets
    // its tap area before any other (the forgiving sphere left out); null when it meets none.
    ITRMFieldItem* ItemUnder(engine::Vector2 screenPoint) const;
    void SelectedItem(ITRMFieldItem& item);

protected:
    void Init(ContextBase& context) override;
    void OnReset() override;
    void ProceedInput(int touchCount) override;
    void ProceedInputFinished() override;
    void ProceedInputBlocked() override;

private:
    static ITRMFieldItem* ItemOn(engine::GameObject* hit);
    void Deselect();

    IHapticsService* _hapticsService = nullptr;
    ITRMTouchTutorial* _tutorialWidget = nullptr;
    const TRMFieldCamera* _camera = nullptr;
    const ITRMItemCaster* _caster = nullptr;
    ITRMFieldItem* _currentRaycastItem = nullptr;
    engine::Ref<engine::GameObject> _currentObject;
};

}  // namespace parlor::triplematch
