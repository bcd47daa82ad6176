#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTraySlotList.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ParticleEmitter;
}

namespace parlor {
class IHapticsService;
class IPrefabFactoryService;
}  // namespace parlor

namespace parlor::triplematch {

class GameItemModel;
class ITRMFieldItem;
class TRMConfig;
class TRMFieldCamera;
class TRMSfxWidget;
class TRMTrayItemContainerWidget;
class TRMTrayPlatformWidget;

struct TRMTrayParam {
    TRMSfxWidget* SfxWidget = nullptr;
};

// The row of slots below the pile. Every collected item flies in, lands next to its own kind,
// and three of a kind jump, tilt, lean out and collapse away, after which the items to their
// right close the gap; the play-on ejects every item back to the field. The commands decide;
// the tray animates, and its slot list is the visual truth the game asks for room. Durations
// are frames at 60 a second.
class TRMTrayWidget : public VTWidget<TRMTrayParam> {
public:
    struct Tuning {
        float slotSpacing = 0.9f;
        engine::Vector2 slotSize{0.1f, 0.2f};
        float trayItemOffset = 0.1f;
        float trayItemShiftOz = 0.01f;
        float phase2ZOvershoot = 0.05f;
        int settleDurationInFrames = 4;
        int settleBackDurationInFrames = 8;
        int matchJumpFrames = 10;
        float matchJumpY = 0.15f;
        float matchCenterJumpBonus = 0.05f;
        int matchJumpDelayFrames = 2;
        float matchPreMergeOffset = 0.1f;
        int matchAnticipationFrames = 3;
        int matchMergeFrames = 5;
        float matchTiltAngle = 5;
        float matchCollapseScaleTarget = 0;
        int playOnEjectStaggerFrames = 4;
        int playOnEjectItemFrame = 6;
        int playOnEjectSettleFrames = 10;
        int shiftFrames = 10;
        float shiftBounceZ = 0.05f;
        int shiftDelayFrames = 2;
        int shiftStaggerFrames = 3;
        int mergeDelayFrames = 8;
    };
    // The flight's fixed shape.
    static constexpr int FlightUpFrames = 6;
    static constexpr int FlightFrames = 19;
    static constexpr float FlightLift = 0.5f;
    static constexpr float FlightPeakScale = 1.4f;

    struct Templates {
        Prefab<TRMTrayItemContainerWidget> itemContainerPrefab;
        Prefab<TRMTrayPlatformWidget> platformPrefab;
        // Optional: the burst where the three collapse, on a child the tray moves there.
        engine::Ref<engine::ParticleEmitter> matchFX;
        // Optional: a ribbon behind each flying item, made under the item for its flight.
        Prefab<> flightTrailPrefab;
    };
    // Set by the object template.
    void SetTemplates(Templates templates) { _templates = std::move(templates); }
    Tuning tuning;
    // The tray's centre over the screen's bottom as a fraction of its height; below 0, the config's.
    float bottomOffset = -1;

    void Setup(TRMSfxWidget* sfxWidget) { SetParams(std::make_shared<TRMTrayParam>(TRMTrayParam{sfxWidget})); }
    // Places the tray before the camera, then makes the platforms.
    engine::Task<void> Prepare() override;
    // At its place on the screen again, after the camera has moved or zoomed.
    void PositionAtCamera();

    // Platforms made and a slot left for one more container.
    bool HasVisualCapacity() const;
    bool TryGetWidgetByModel(const GameItemModel* model, ITRMFieldItem*& widget) const;
    // The whole arrival of one item, with the merge when `mergedModels` is not empty.
    // `onMatchJumpStarted` runs once: as the three start to jump, or, without a merge, once the
    // item has landed and the others have made room.
    engine::Task<void> CollectItem(ITRMFieldItem& item, std::vector<std::shared_ptr<GameItemModel>> mergedModels,
                                   std::function<void()> onMatchJumpStarted = {});
    // The magnet's items: destroyed at once, the rest closes up.
    void RemoveFromTray(const std::vector<std::shared_ptr<GameItemModel>>& models);
    // Every container handed to `onItemEjected` one after another, with the platforms' ripple.
    engine::Task<void> PlayOnEject(engine::CancellationToken token, std::function<void(TRMTrayItemContainerWidget&)> onItemEjected);
    // Empties the list without animation; the former containers, left to right.
    std::vector<TRMTrayItemContainerWidget*> RemoveAllFromTray();

    const TRMTraySlotList& Slots() const { return _slots; }
    // The containers counted in the tray, left to right.
    std::vector<TRMTrayItemContainerWidget*> Containers() const;
    const std::vector<TRMTrayPlatformWidget*>& Platforms() const { return _platforms; }
    bool LastCellAnimationActive() const { return _lastCellAnimationActive; }
    engine::Vector3 GetPlatformPosition(int index) const;
    int SlotCount() const;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    engine::Task<void> CreatePlatforms();
    engine::Task<TRMTrayItemContainerWidget*> CreateTrayItemContainer(int index, ITRMFieldItem& item);
    engine::Task<void> AnimateItemToTray(engine::Ref<TRMTrayItemContainerWidget> container, bool willMerge);
    // The ribbon under a flying item, started; none without a trail template.
    engine::Ref<engine::GameObject> StartFlightTrail(engine::GameObject& itemObject);
    void StopFlightTrail(const engine::Ref<engine::GameObject>& trail);
    engine::Task<void> AnimateSlotsShifted(int delay, std::vector<int> toMove);
    engine::Task<void> DoMerge(std::vector<int> merged, std::function<void()> onMatchJumpStarted);
    engine::Task<void> AnimateMatch(std::vector<engine::Ref<TRMTrayItemContainerWidget>> widgets, std::function<void()> onMatchJumpStarted);
    engine::Task<void> RippleEject();
    engine::Task<void> EjectAfter(int frames, engine::Ref<TRMTrayItemContainerWidget> container,
                                  std::function<void(TRMTrayItemContainerWidget&)> onItemEjected, engine::CancellationToken token);
    void Compact();
    void UpdateLastCellAnimation();
    void PlatformItemMoved(int slot);
    float OnTrayScale(const ITRMFieldItem& item) const;
    engine::Quaternion OnTrayRotation(const ITRMFieldItem& item) const;
    TRMTrayItemContainerWidget* Container(int handle) const;
    void DestroyContainer(int handle);
    // The containers take their state and slot from the list.
    void Sync();

    Templates _templates;
    const TRMConfig* _config = nullptr;
    const TRMFieldCamera* _camera = nullptr;
    std::optional<engine::Vector3> _placedFrom;  // the template's position, before the camera placed it
    IPrefabFactoryService* _prefabFactory = nullptr;
    IHapticsService* _haptics = nullptr;

    std::vector<TRMTrayPlatformWidget*> _platforms;
    std::optional<std::vector<engine::Vector3>> _slotFruitPositions;
    TRMTraySlotList _slots{7};
    std::map<int, engine::Ref<TRMTrayItemContainerWidget>> _containers;
    int _nextHandle = 0;
    bool _lastCellAnimationActive = false;
};

}  // namespace parlor::triplematch
