/*
 * Runs the tray: places it and its pads, flies collected items into slots, closes gaps, merges
 * matches and hands items back. TRMTraySlotList decides at once who belongs where, _containers
 * maps its handles to widgets, and Sync copies state and slot onto them; the animations then catch
 * up. CollectItem is the main path: insert, mark the match, fly and shift, then DoMerge, which
 * removes the group and calls Compact. Prepare must have made the pads before HasVisualCapacity
 * can be true. Containers are held by Ref, since they can be destroyed while a coroutine waits.
 */
#include "Game/Minigames/TripleMatch/Views/TRMTrayWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Game/Minigames/TripleMatch/Models/GameItemModel.h"
#include "Utilities/MathUtils.h"
#include "Game/Minigames/TripleMatch/Views/ITRMFieldItem.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"
#include "Game/Minigames/TripleMatch/Views/TRMProjectedView.h"
#include "Game/Minigames/TripleMatch/Views/TRMSfxWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayItemContainerWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayPlatformWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMWidgetExtensions.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Utilities/AnimationFrameUtils.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/TrailRenderer.h"

namespace parlor::triplematch {

namespace {

// The tray stands unturned in the world, so its forward axis is the world's.
constexpr engine::Vector3 TrayForward{0, 0, 1};

// Tuning values are in frames while tweens take seconds, so durations pass through here.
float Sec(int frames) { return AnimationFrameUtils::FramesToSeconds(frames); }

// Static, so the pointer Init keeps in _config stays valid when no config is supplied.
const TRMConfig& DefaultConfig() {
    static const TRMConfig config;
    return config;
}

// Reads the position anew on an update and changes x alone, so it can run beside LocalYZ on the
// same transform without either undoing the other.
engine::Tween LocalX(engine::Transform& t, float to, int frames) {
    return engine::Tweens::To([&t] { return t.LocalPosition().x; },
                              [&t](float x) {
                                  engine::Vector3 p = t.LocalPosition();
                                  p.x = x;
                                  t.SetLocalPosition(p);
                              },
                              to, Sec(frames))
        .SetLink(t.GetGameObject());
}

// The pair carries y in its x member and z in its y member.
engine::Tween LocalYZ(engine::Transform& t, engine::Vector2 to, int frames) {
    return engine::Tweens::To([&t] { return engine::Vector2{t.LocalPosition().y, t.LocalPosition().z}; },
                              [&t](engine::Vector2 yz) {
                                  engine::Vector3 p = t.LocalPosition();
                                  t.SetLocalPosition({p.x, yz.x, yz.y});
                              },
                              to, Sec(frames))
        .SetLink(t.GetGameObject());
}

// One world axis (0 x, 1 y, 2 z) of a transform's position.
engine::Tween WorldAxis(engine::Transform& t, int axis, float to, int frames) {
    auto get = [&t, axis] {
        const engine::Vector3 p = t.Position();
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    };
    auto set = [&t, axis](float v) {
        // The other two axes come from the current position, so AnimateMatch can lean a container
        // on x or y while its z is still jumping.
        engine::Vector3 p = t.Position();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        t.SetPosition(p);
    };
    return engine::Tweens::To(get, set, to, Sec(frames)).SetLink(t.GetGameObject());
}

engine::Tween WorldMove(engine::Transform& t, engine::Vector3 to, int frames) {
    return engine::Tweens::To([&t] { return t.Position(); }, [&t](engine::Vector3 p) { t.SetPosition(p); }, to, Sec(frames))
        .SetLink(t.GetGameObject());
}

// Turns from wherever the rotation stands when the tween starts, the shorter way.
engine::Tween Rotate3D(std::function<engine::Quaternion()> get, std::function<void(engine::Quaternion)> set, engine::Quaternion to,
                       int frames, const engine::GameObject& link) {
    // Shared, because the lambda's captures are const and its copies must see one start value. It
    // is filled on the first update, so a tween placed later in a sequence starts from the
    // rotation of that moment.
    auto from = std::make_shared<std::optional<engine::Quaternion>>();
    return engine::Tweens::Float(0, 1, Sec(frames),
                                 [=](float t) {
                                     if (!*from) *from = get();
                                     set(engine::Quaternion::SlerpUnclamped(**from, to, t).Normalized());
                                 })
        .SetLink(link);
}

engine::Task<void> AwaitAll(const std::vector<engine::Tween>& tweens) {
    std::vector<engine::Task<void>> waits;
    for (const engine::Tween& tween : tweens) waits.push_back(tween.AwaitCompletion());
    return engine::WhenAll(std::move(waits));
}

}  // namespace

void TRMTrayWidget::Init(ContextBase& context) {
    ConfigService* configs = context.TryGetService<ConfigService>();
    _config = configs ? configs->GetConfigSingleton<TRMConfig>() : nullptr;
    if (!_config) _config = &DefaultConfig();
    _camera = context.TryGetService<TRMFieldCamera>();
    _prefabFactory = context.TryGetService<IPrefabFactoryService>();
    _haptics = context.TryGetService<IHapticsService>();
    // The slot count comes from the config, so the list is made anew here. That drops its entries,
    // so Init has to come before any collecting.
    _slots = TRMTraySlotList(_config->TraySlotCount());
    // Views that exist now get the camera here; the pads and the flight trail get it where they
    // are created.
    for (TRMProjectedView* view : GetGameObject().GetComponentsInChildren<TRMProjectedView>(true)) view->camera = _camera;
}

int TRMTrayWidget::SlotCount() const { return _slots.SlotCount(); }

engine::Task<void> TRMTrayWidget::Prepare() {
    co_await VTWidget::Prepare();
    // The pads are placed relative to this transform, so the tray must reach its place before they
    // are made.
    PositionAtCamera();
    co_await CreatePlatforms();
}

void TRMTrayWidget::PositionAtCamera() {
    if (!_camera) return;
    // A negative bottomOffset means the config's value is used.
    const float offset = bottomOffset >= 0 ? bottomOffset : _config->TrayBottomOffset();
    // The offset is a fraction of the view height: 0.5 gives no distance and 0 the full half
    // height. Dividing by the cosine makes up for the camera's tilt: size 10, offset 0.1 and 60
    // degrees give 10 × 0.8 / 0.5 = 16.
    const float d = _camera->orthographicSize * (1 - 2 * offset) / std::cos(_config->CameraRotationOx() * MathUtils::DegToRad);
    const engine::Vector3 v = _camera->MoveToward(_config->LayerOyOffset() * static_cast<float>(_config->MaxLayersCount()));
    engine::Transform& t = GetTransform();
    // Remembered once, so a second call starts from the original place and does not add one shift
    // to another.
    if (!_placedFrom) _placedFrom = t.LocalPosition();
    // Kept at its place on the screen when the camera is raised over the pile.
    t.SetLocalPosition(*_placedFrom - (TrayForward * d + v) + _camera->Centre());
}

engine::Vector3 TRMTrayWidget::GetPlatformPosition(int index) const {
    const engine::Vector3 right = _camera ? _camera->Right() : engine::Vector3{1, 0, 0};
    const float spacing = tuning.slotSpacing;
    // Centres the row on the tray: with 7 slots 1 unit apart, index 0 lies at -3 and index 6 at +3
    // along the right axis. The tray's present position is used, so do not keep results across a
    // move of the tray.
    return GetTransform().Position() + right * (spacing * static_cast<float>(index) - spacing * static_cast<float>(SlotCount() - 1) / 2);
}

engine::Task<void> TRMTrayWidget::CreatePlatforms() {
    if (!_prefabFactory) co_return;
    const int total = SlotCount();
    std::vector<engine::Task<TRMTrayPlatformWidget*>> made;
    for (int i = 0; i < total; ++i)
        made.push_back(TRMTrayPlatformWidgetExtensions::InstantiateSetupAsync(_templates.platformPrefab, *_prefabFactory,
                                                                              GetPlatformPosition(i), &GetGameObject(), i, total));
    std::vector<TRMTrayPlatformWidget*> platforms = co_await engine::WhenAll(std::move(made));
    std::vector<engine::Vector3> positions;
    for (TRMTrayPlatformWidget* platform : platforms) {
        if (!platform) continue;
        for (TRMProjectedView* view : platform->GetGameObject().GetComponentsInChildren<TRMProjectedView>(true)) view->camera = _camera;
        _platforms.push_back(platform);
        positions.push_back(platform->GetTransform().Position());
    }
    // Set last, so HasVisualCapacity answers false while the pads are still being made.
    _slotFruitPositions = std::move(positions);
}

bool TRMTrayWidget::HasVisualCapacity() const {
    // Counts the pads really made, not SlotCount. Items in flight take up room too, as CollectItem
    // lists them before the flight.
    return _slotFruitPositions && _slots.Count() < static_cast<int>(_slotFruitPositions->size());
}

// Gives null for an unknown handle and for a container already destroyed, so callers check the
// result.
TRMTrayItemContainerWidget* TRMTrayWidget::Container(int handle) const {
    auto it = _containers.find(handle);
    return it == _containers.end() ? nullptr : it->second.Get();
}

std::vector<TRMTrayItemContainerWidget*> TRMTrayWidget::Containers() const {
    std::vector<TRMTrayItemContainerWidget*> list;
    // One element per entry in slot order, so a destroyed container appears as null.
    for (const TRMTraySlotList::Entry& entry : _slots.Entries()) list.push_back(Container(entry.handle));
    return list;
}

bool TRMTrayWidget::TryGetWidgetByModel(const GameItemModel* model, ITRMFieldItem*& widget) const {
    widget = nullptr;
    const TRMTraySlotList::Entry* entry = _slots.FindByModel(model);
    if (TRMTrayItemContainerWidget* container = entry ? Container(entry->handle) : nullptr) widget = container->GameItemWidget();
    return widget != nullptr;
}

// The list is the authority and the container fields are copies. Call this after changing states
// or cells in the list, or animations that read CellIndex use an old slot.
void TRMTrayWidget::Sync() {
    for (const TRMTraySlotList::Entry& entry : _slots.Entries()) {
        if (TRMTrayItemContainerWidget* container = Container(entry.handle)) {
            container->State = entry.state;
            container->CellIndex = entry.cellIndex;
        }
    }
}

float TRMTrayWidget::OnTrayScale(const ITRMFieldItem& item) const {
    if (item.OnTrayScale() > 0) return item.OnTrayScale();
    const engine::Vector3 e = item.OnTrayExtents();
    // An axis without extent sets no limit. For a slot of 0.8 by 1 and extents of 0.5 and 0.25 the
    // fits are 0.8 and 2, so the scale is 0.8; the 1 in the minimum keeps small items from being
    // enlarged.
    auto fit = [](float size, float extent) { return extent > 0 ? size / (2 * extent) : std::numeric_limits<float>::max(); };
    return std::min({fit(tuning.slotSize.x, e.x), fit(tuning.slotSize.y, e.y), 1.0f});
}

engine::Quaternion TRMTrayWidget::OnTrayRotation(const ITRMFieldItem& item) const {
    // The right factor acts first: the item's own turn, then the one common to the tray.
    return engine::Quaternion::Euler(_config->OnTrayRotation()) * engine::Quaternion::Euler(item.OnTrayRotation());
}

// Makes the holder at its slot without entering it in the list; CollectItem does that once the
// holder exists.
engine::Task<TRMTrayItemContainerWidget*> TRMTrayWidget::CreateTrayItemContainer(int index, ITRMFieldItem& item) {
    if (!_prefabFactory) co_return nullptr;
    TRMTrayItemContainerWidget* container = co_await TRMTrayItemContainerWidgetExtensions::InstantiateSetupAsync(
        _templates.itemContainerPrefab, *_prefabFactory, GetPlatformPosition(index), &GetGameObject(), &item);
    if (!container) co_return nullptr;
    container->LocalRotation3D = engine::Quaternion::Identity();
    container->State = TRMTrayCellState::MovingToTray;
    container->CellIndex = index;
    co_return container;
}

engine::Task<void> TRMTrayWidget::CollectItem(ITRMFieldItem& item, std::vector<std::shared_ptr<GameItemModel>> mergedModels,
                                              std::function<void()> onMatchJumpStarted) {
    // This copy keeps the model alive across the waits below, as the slot entry stores a bare
    // pointer.
    const std::shared_ptr<GameItemModel> model = item.ItemModel();
    if (!model) co_return;
    const int at = _slots.InsertionPoint(model->ItemType);
    TRMTrayItemContainerWidget* created = co_await CreateTrayItemContainer(at, item);
    if (!created) co_return;
    const engine::Ref<TRMTrayItemContainerWidget> container(created);
    // Handles count up and are not reused, so one kept across a wait cannot come to mean another
    // container.
    const int handle = _nextHandle++;
    _containers[handle] = container;

    item.PrepareForTray(created->GetGameObject());
    const int index = _slots.Insert(handle, model->ItemType, model.get());
    Sync();
    UpdateLastCellAnimation();
    // Taken as handles, not indices, since the list may change before the delayed shifts start.
    std::vector<int> toMove = _slots.RightOf(index);

    std::vector<const GameItemModel*> merged;
    for (const auto& m : mergedModels) merged.push_back(m.get());
    // Marked after the insertion, so the new item can be in the group, and before the flight, so
    // another item of the kind collected meanwhile goes to the end and not into the group.
    std::vector<int> mergedHandles = _slots.MarkWillBeMerged(merged);
    Sync();
    const bool willMerge = !mergedHandles.empty();

    if (TRMSfxWidget* sfx = Params() ? Params()->SfxWidget : nullptr) sfx->PlayCollectItemToTray();

    engine::Task<void> flight = AnimateItemToTray(container, willMerge);
    // Runs alongside the flight, so the neighbours make room while the item is in the air.
    engine::Task<void> shift = AnimateSlotsShifted(tuning.shiftDelayFrames, std::move(toMove));
    co_await flight;
    // During the flight the entry may have been removed, or marked for a merge by a later item;
    // neither may be turned back into InTray.
    if (_slots.Find(handle) && _slots.Find(handle)->state == TRMTrayCellState::MovingToTray) {
        _slots.SetState(handle, TRMTrayCellState::InTray);
        Sync();
    }
    // Waits until the shifts have been started, not until the last hop has landed.
    co_await shift;

    // With a match the callback is passed on and runs as the jumps are set up; without one it runs
    // here, after the landing.
    if (willMerge) co_await DoMerge(std::move(mergedHandles), std::move(onMatchJumpStarted));
    else if (onMatchJumpStarted) onMatchJumpStarted();
}

// The item moves in the local space of its container, so the container can be shifted to another
// slot during the flight and the item still arrives on it.
engine::Task<void> TRMTrayWidget::AnimateItemToTray(engine::Ref<TRMTrayItemContainerWidget> container, bool willMerge) {
    TRMTrayItemContainerWidget* c = container.Get();
    ITRMFieldItem* item = c ? c->GameItemWidget() : nullptr;
    if (!item || !_camera) co_return;
    engine::GameObject& itemObject = item->ItemObject();
    engine::Transform& it = itemObject.GetTransform();

    const float s = OnTrayScale(*item);
    const engine::Quaternion rotation = OnTrayRotation(*item);
    const engine::Vector3 extents = item->OnTrayExtents();
    // The lift over the pad in world units: the slot scale as the scaled tray shows it.
    const float shown = s * c->GetTransform().LossyScale().x;
    // Extents are half sizes, so this raises the item by half its shown height and brings it half
    // its depth towards the camera.
    const engine::Vector3 world = _camera->Up() * (shown * extents.y) - _camera->Forward() * (shown * extents.z);
    const engine::Vector2 localXY = c->GetTransform().InverseTransformVector(world.XY());
    const engine::Vector3 target =
        engine::Vector3{localXY.x, localXY.y, world.z} - _camera->MoveToward(tuning.trayItemOffset) - TrayForward * tuning.trayItemShiftOz;
    const engine::Vector3 forward = TrayForward;
    const engine::Vector3 lift = _camera->MoveToward(FlightLift);
    const engine::Vector3 start = it.LocalPosition();
    engine::Ref<engine::GameObject> trail = StartFlightTrail(itemObject);

    // Movement on x lasts the whole flight. On y, z and scale there are two parts: up to the lift
    // and the peak scale within FlightUpFrames, then down to the target in the remaining frames.
    engine::Sequence flight = engine::Tweens::Sequence();
    flight.Insert(0, Rotate3D([item] { return item->LocalRotation3D(); }, [item](engine::Quaternion q) { item->SetLocalRotation3D(q); },
                              rotation, FlightUpFrames, itemObject)
                         .SetEase(engine::Ease::InOutSine));
    flight.Insert(0, LocalX(it, target.x, FlightFrames).SetEase(engine::Ease::InOutSine));
    flight.Insert(0, LocalYZ(it, {start.y - lift.y, start.z - lift.z}, FlightUpFrames));
    flight.Insert(0, engine::Tweens::ScaleLocal(it, FlightPeakScale, Sec(FlightUpFrames)).SetEase(engine::Ease::InOutSine));
    flight.Insert(Sec(FlightUpFrames), LocalYZ(it, {target.y, target.z}, FlightFrames - FlightUpFrames).SetEase(engine::Ease::InSine));
    flight.Insert(Sec(FlightUpFrames),
                  engine::Tweens::ScaleLocal(it, s, Sec(FlightFrames - FlightUpFrames)).SetEase(engine::Ease::InSine));
    flight.SetLink(itemObject);
    co_await flight.AwaitCompletion();

    c = container.Get();
    if (!c) co_return;
    // In a match the pad reacts later, when the container's jump starts. CellIndex is read after
    // the flight because a shift may have changed the slot.
    if (!willMerge && c->CellIndex >= 0 && c->CellIndex < static_cast<int>(_platforms.size()))
        _platforms[static_cast<size_t>(c->CellIndex)]->PlayItemAdded();
    if (TRMSfxWidget* sfx = Params() ? Params()->SfxWidget : nullptr) sfx->PlayLandOnTray();
    engine::Sequence settle = engine::Tweens::Sequence();
    // Goes past the target by phase2ZOvershoot against the tray's forward axis, then eases back
    // onto it.
    settle.Append(engine::Tweens::MoveLocal(it, target - forward * tuning.phase2ZOvershoot, Sec(tuning.settleDurationInFrames)));
    settle.Append(engine::Tweens::MoveLocal(it, target, Sec(tuning.settleBackDurationInFrames)).SetEase(engine::Ease::InSine));
    settle.SetLink(itemObject);
    // For a match the settle is left running so that the merge need not wait. It moves the item
    // inside the container while the match moves the container, so the two do not collide.
    if (!willMerge) co_await settle.AwaitCompletion();
    StopFlightTrail(trail);
}

engine::Ref<engine::GameObject> TRMTrayWidget::StartFlightTrail(engine::GameObject& itemObject) {
    // The empty Ref stands for no trail, which StopFlightTrail accepts.
    if (_templates.flightTrailPrefab.Key.empty()) return {};
    engine::GameObject* trail = GetEngine().Templates().Instantiate(_templates.flightTrailPrefab.Key, &itemObject);
    if (!trail) return {};
    trail->GetTransform().SetLocalPosition({});
    for (TRMProjectedView* view : trail->GetComponentsInChildren<TRMProjectedView>(true)) view->camera = _camera;
    for (engine::TrailRenderer* ribbon : trail->GetComponentsInChildren<engine::TrailRenderer>(true)) {
        // Cleared before emitting, so no ribbon stretches from where the trail stood before it was
        // put on the item.
        ribbon->Clear();
        ribbon->SetEmitting(true);
    }
    return trail;
}

void TRMTrayWidget::StopFlightTrail(const engine::Ref<engine::GameObject>& trail) {
    engine::GameObject* object = trail.Get();
    // The trail hangs under the item and may already be gone with it.
    if (!object) return;
    for (engine::TrailRenderer* ribbon : object->GetComponentsInChildren<engine::TrailRenderer>(true)) {
        ribbon->SetEmitting(false);
        ribbon->Clear();
    }
    GetEngine().Destroy(object);
}

void TRMTrayWidget::PlatformItemMoved(int slot) {
    if (slot >= 0 && slot < static_cast<int>(_platforms.size())) _platforms[static_cast<size_t>(slot)]->PlayItemMoved();
}

engine::Task<void> TRMTrayWidget::AnimateSlotsShifted(int delay, std::vector<int> toMove) {
    if (toMove.empty()) co_return;
    const engine::CancellationToken token = GetGameObject().GetCancellationTokenOnDestroy();
    // With a delay of 3 and a stagger of 2 the hops start at frames 3, 5 and 7.
    if (delay >= 1) co_await engine::DelayFrames(delay, token);
    for (size_t k = 0; k < toMove.size(); ++k) {
        if (k >= 1 && tuning.shiftStaggerFrames >= 1) co_await engine::DelayFrames(tuning.shiftStaggerFrames, token);
        // Asked at the moment of the move, so list changes during the waits count. No target can
        // mean that the container has left the list or that a compaction has already sent it to
        // its index.
        const std::optional<int> slot = _slots.TakeShiftTarget(toMove[k]);
        TRMTrayItemContainerWidget* container = Container(toMove[k]);
        if (!slot || !container) continue;
        container->CellIndex = *slot;
        const int j = *slot;
        container->PlayTrayMove(GetPlatformPosition(j), Sec(tuning.shiftFrames), 0, tuning.shiftBounceZ, [this, j] { PlatformItemMoved(j); });
    }
}

engine::Task<void> TRMTrayWidget::DoMerge(std::vector<int> merged, std::function<void()> onMatchJumpStarted) {
    std::vector<engine::Ref<TRMTrayItemContainerWidget>> widgets;
    for (int handle : merged) {
        // This state keeps PlanCompaction from moving the group while AnimateMatch controls it.
        _slots.SetState(handle, TRMTrayCellState::Merging);
        widgets.emplace_back(Container(handle));
    }
    Sync();
    // Begun first and awaited last: after mergeDelayFrames the slots are freed and the others
    // close in while the match still plays.
    engine::Task<void> match = AnimateMatch(widgets, std::move(onMatchJumpStarted));
    if (tuning.mergeDelayFrames >= 1) co_await engine::DelayFrames(tuning.mergeDelayFrames, GetGameObject().GetCancellationTokenOnDestroy());
    if (TRMSfxWidget* sfx = Params() ? Params()->SfxWidget : nullptr) sfx->PlayItemsMerged();
    // The entries leave the list here, but the containers stay in _containers until the animation
    // that moves them has ended.
    _slots.Remove(merged);
    UpdateLastCellAnimation();
    Compact();
    co_await match;
    for (int handle : merged) DestroyContainer(handle);
}

engine::Task<void> TRMTrayWidget::AnimateMatch(std::vector<engine::Ref<TRMTrayItemContainerWidget>> widgets,
                                               std::function<void()> onMatchJumpStarted) {
    // Destroyed containers are dropped here and again after the waits below, so the left, middle
    // and right roles taken from the order fall to living ones.
    std::erase_if(widgets, [](const engine::Ref<TRMTrayItemContainerWidget>& w) { return !w.Get(); });
    const int n = static_cast<int>(widgets.size());
    const int d = tuning.matchJumpDelayFrames;
    const float angle = tuning.matchTiltAngle;
    std::vector<engine::Quaternion> tilts;
    for (int i = 0; i < n; ++i) {
        const engine::Quaternion r = widgets[static_cast<size_t>(i)]->LocalRotation3D;
        // The first and last tilt opposite ways about z, and those between tip about x.
        const engine::Vector3 euler = i == 0 ? engine::Vector3{0, 0, -angle} : i == n - 1 ? engine::Vector3{0, 0, angle} : engine::Vector3{angle, 0, 0};
        tilts.push_back(r * engine::Quaternion::Euler(euler));
    }
    if (onMatchJumpStarted) onMatchJumpStarted();

    std::vector<engine::Tween> jumps;
    engine::Sequence tiltSequence = engine::Tweens::Sequence();
    for (int i = 0; i < n; ++i) {
        TRMTrayItemContainerWidget* c = widgets[static_cast<size_t>(i)].Get();
        engine::Transform& t = c->GetTransform();
        // The last container jumps first: with three of them and a delay of 2 frames, the starts
        // are at frames 4, 2 and 0.
        const float at = Sec(d * (n - 1 - i));
        const float height = tuning.matchJumpY + (i == 1 ? tuning.matchCenterJumpBonus : 0);
        const int slot = c->CellIndex;
        engine::Tween jump = WorldAxis(t, 2, t.Position().z + height, tuning.matchJumpFrames).SetEase(engine::Ease::InOutBack);
        jump.SetDelay(at);
        jump.OnStart([this, slot] {
            if (slot >= 0 && slot < static_cast<int>(_platforms.size())) _platforms[static_cast<size_t>(slot)]->PlayItemAdded();
        });
        jumps.push_back(jump);
        tiltSequence.Insert(at, Rotate3D([c] { return c->LocalRotation3D; }, [c](engine::Quaternion q) { c->LocalRotation3D = q; },
                                         tilts[static_cast<size_t>(i)], tuning.matchJumpFrames, c->GetGameObject())
                                    .SetEase(engine::Ease::InOutSine));
    }
    tiltSequence.SetLink(GetGameObject());

    const engine::CancellationToken token = GetGameObject().GetCancellationTokenOnDestroy();
    // The lean begins 3 frames before the last jump ends: 12 jump frames, a delay of 2 and three
    // containers give 12 + 4 - 3 = 13.
    const int wait = tuning.matchJumpFrames + d * (n - 1) - 3;
    if (wait > 0) co_await engine::DelayFrames(wait, token);
    std::erase_if(widgets, [](const engine::Ref<TRMTrayItemContainerWidget>& w) { return !w.Get(); });
    if (widgets.empty()) co_return;

    const engine::Vector3 left = widgets.front()->GetTransform().Position();
    const engine::Vector3 right = widgets.back()->GetTransform().Position();
    const engine::Vector3 middle = widgets[widgets.size() / 2]->GetTransform().Position();
    // The height is averaged from the outer two, which leaves out the extra jump height of the
    // middle one.
    const engine::Vector3 collapsePoint{middle.x, middle.y, (left.z + right.z) / 2};

    engine::Sequence leanOut = engine::Tweens::Sequence();
    const float offset = tuning.matchPreMergeOffset;
    for (size_t i = 0; i < widgets.size(); ++i) {
        engine::Transform& t = widgets[i]->GetTransform();
        const engine::Vector3 p = t.Position();
        // The outer two draw apart on x and those between move along y, a wind-up before they all
        // close in.
        if (i == 0) leanOut.Join(WorldAxis(t, 0, p.x - offset, tuning.matchAnticipationFrames));
        else if (i + 1 == widgets.size()) leanOut.Join(WorldAxis(t, 0, p.x + offset, tuning.matchAnticipationFrames));
        else leanOut.Join(WorldAxis(t, 1, p.y + offset, tuning.matchAnticipationFrames));
    }
    leanOut.SetEase(engine::Ease::InOutSine);
    leanOut.SetLink(GetGameObject());

    std::vector<engine::Tween> all = jumps;
    all.push_back(leanOut);
    all.push_back(tiltSequence);
    // The collapse sets whole positions, so it must not start while a jump or a lean still writes
    // one axis.
    co_await AwaitAll(all);

    std::erase_if(widgets, [](const engine::Ref<TRMTrayItemContainerWidget>& w) { return !w.Get(); });
    engine::Sequence collapse = engine::Tweens::Sequence();
    for (const auto& widget : widgets) {
        engine::Transform& t = widget->GetTransform();
        collapse.Join(WorldMove(t, collapsePoint, tuning.matchMergeFrames).SetEase(engine::Ease::InQuad));
        collapse.Join(engine::Tweens::ScaleLocal(t, tuning.matchCollapseScaleTarget, Sec(tuning.matchMergeFrames)).SetEase(engine::Ease::InQuad));
    }
    if (engine::ParticleEmitter* fx = _templates.matchFX.Get()) {
        engine::Ref<engine::ParticleEmitter> burst(fx);
        // Fires two frames before the collapse ends, or at its start when it lasts two frames or
        // less: 8 frames give frame 6.
        collapse.InsertCallback(Sec(std::max(0, tuning.matchMergeFrames - 2)), [burst, collapsePoint] {
            engine::ParticleEmitter* emitter = burst.Get();
            // The emitter's parent is what gets moved, so without one there is no burst. Stopping
            // first lets a second match restart a burst still playing.
            engine::Transform* anchor = emitter ? emitter->GetTransform().Parent() : nullptr;
            if (!anchor) return;
            anchor->SetPosition(collapsePoint);
            emitter->Stop(true);
            emitter->Play();
        });
    }
    collapse.SetLink(GetGameObject());
    co_await collapse.AwaitCompletion();
    if (_haptics) _haptics->PlayHaptic(HapticEffect::TRM_GameItemMatch);
}

// PlanCompaction has already set the new cells, so Sync comes before the hops, which then show a
// result that is settled. The delays go into the tweens, and nothing here waits.
void TRMTrayWidget::Compact() {
    const std::vector<TRMTraySlotList::Move> moves = _slots.PlanCompaction(tuning.shiftStaggerFrames);
    Sync();
    for (const TRMTraySlotList::Move& move : moves) {
        TRMTrayItemContainerWidget* container = Container(move.handle);
        if (!container || move.legs.empty()) continue;
        const float delay = Sec(move.delayFrames);
        if (move.legs.size() == 1) {
            const int slot = move.legs.front();
            container->PlayTrayMove(GetPlatformPosition(slot), Sec(tuning.shiftFrames), delay, tuning.shiftBounceZ,
                                    [this, slot] { PlatformItemMoved(slot); });
            continue;
        }
        std::vector<engine::Vector3> positions;
        for (int slot : move.legs) positions.push_back(GetPlatformPosition(slot));
        // Turns the leg number into its slot, so the pads passed on the way react too: with legs
        // 2, 1, 0, leg 0 makes pad 2 react.
        container->PlayTrayMove(positions, Sec(tuning.shiftFrames), delay, tuning.shiftBounceZ,
                                [this, legs = move.legs](int leg) { PlatformItemMoved(legs[static_cast<size_t>(leg)]); });
    }
}

void TRMTrayWidget::DestroyContainer(int handle) {
    if (TRMTrayItemContainerWidget* container = Container(handle)) GetEngine().Destroy(&container->GetGameObject());
    // Erased even when the widget is already gone, so no dead entry stays in the map.
    _containers.erase(handle);
}

void TRMTrayWidget::RemoveFromTray(const std::vector<std::shared_ptr<GameItemModel>>& models) {
    // Collected first, because removing entries while walking over them would invalidate the loop.
    std::vector<int> removed;
    for (const TRMTraySlotList::Entry& entry : _slots.Entries())
        for (const auto& model : models)
            if (entry.model == model.get()) removed.push_back(entry.handle);
    for (int handle : removed) DestroyContainer(handle);
    _slots.Remove(removed);
    UpdateLastCellAnimation();
    Compact();
}

void TRMTrayWidget::UpdateLastCellAnimation() {
    // Without pads the flag stays as it is, so a later call can still start the animation.
    if (_platforms.empty()) return;
    const bool active = _slots.IsLastCellActive();
    // Acts on a change alone, so repeated calls neither restart the loop nor fade out another
    // reaction on the last pad. With 7 slots it runs at 6 items and stops at 5 or 7.
    if (active == _lastCellAnimationActive) return;
    _lastCellAnimationActive = active;
    if (active) _platforms.back()->PlayLastCell();
    else _platforms.back()->StopLastCell();
}

engine::Task<void> TRMTrayWidget::EjectAfter(int frames, engine::Ref<TRMTrayItemContainerWidget> container,
                                             std::function<void(TRMTrayItemContainerWidget&)> onItemEjected, engine::CancellationToken token) {
    if (frames >= 1) co_await engine::DelayFrames(frames, token);
    // The container may be destroyed during the wait; then the callback is left out.
    if (TRMTrayItemContainerWidget* c = container.Get(); c && onItemEjected) onItemEjected(*c);
}

engine::Task<void> TRMTrayWidget::RippleEject() {
    const engine::CancellationToken token = GetGameObject().GetCancellationTokenOnDestroy();
    for (size_t i = 0; i < _platforms.size(); ++i) {
        // The first pad starts at once; with a stagger of 3 the next ones follow at frames 3 and
        // 6.
        if (i > 0 && tuning.playOnEjectStaggerFrames >= 1) co_await engine::DelayFrames(tuning.playOnEjectStaggerFrames, token);
        _platforms[i]->PlayOnEject();
    }
}

engine::Task<void> TRMTrayWidget::PlayOnEject(engine::CancellationToken token,
                                              std::function<void(TRMTrayItemContainerWidget&)> onItemEjected) {
    std::vector<engine::Task<void>> timers;
    for (const TRMTraySlotList::Eject& eject : _slots.PlanEject(tuning.playOnEjectItemFrame, tuning.playOnEjectStaggerFrames)) {
        // The field takes the container over once it is handed out.
        engine::Ref<TRMTrayItemContainerWidget> container(Container(eject.handle));
        _containers.erase(eject.handle);
        timers.push_back(EjectAfter(eject.frame, container, onItemEjected, token));
    }
    // The timers hold their own containers, so the list can be emptied before they finish, and the
    // tray has room again from here on.
    _slots.Clear();
    UpdateLastCellAnimation();
    // The ripple is not waited for, and it ends with the tray object, not with the caller's token.
    RippleEject().Forget();
    co_await engine::WhenAll(std::move(timers));
    if (tuning.playOnEjectSettleFrames >= 1) co_await engine::DelayFrames(tuning.playOnEjectSettleFrames, token);
}

std::vector<TRMTrayItemContainerWidget*> TRMTrayWidget::RemoveAllFromTray() {
    std::vector<TRMTrayItemContainerWidget*> former;
    for (int handle : _slots.Clear()) {
        // Looked up before the erase below. A destroyed container leaves a null in its place, so
        // callers check the elements; the living ones are theirs to handle, as _containers no
        // longer holds them.
        former.push_back(Container(handle));
        _containers.erase(handle);
    }
    UpdateLastCellAnimation();
    return former;
}

}  // namespace parlor::triplematch
