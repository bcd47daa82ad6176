/*
 * Fills the 3D field with the level's items, keeps the list of those lying on it, and moves them
 * as a heap. Preparing loads one template per kind and spawns an item per model; showing lets them
 * fall, and the next physics step makes them visible and selectable. Later calls take items off
 * the list, drop them back in, highlight a kind or blow the heap about. All loops go through
 * GameItems(), which skips refs whose widget is gone. The spawn and shuffle coroutines test their
 * self ref and token after a wait before touching members.
 */
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemsWidget.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <set>
#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Game/Core/Boosters/GameObjectLayers.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"
#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemWidget.h"
#include "Services/AssetReference/AssetReferenceService.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/SeededRandom.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSimulation.h"
#include "engine/physics/PhysicsWorld.h"

namespace parlor::triplematch {

namespace {

constexpr float FanEpsilon = 0.00001f;

// Draws from the engine's shared random, so return drops and shuffles do not repeat with the
// level's seed; the spawn turns use a seeded range of their own.
float Range(float min, float max) { return min + (max - min) * engine::Random::Value(); }

// A vector too short to have a direction gives zero instead of a division by almost nothing;
// FanDirection counts on this for an item at the fan's origin.
engine::Vector3 Normalized(engine::Vector3 v) {
    const float length = v.Length();
    return length > FanEpsilon ? v / length : engine::Vector3::Zero();
}

// Draws points in the cube around the ball and keeps the first one inside, which takes about two
// tries on average. Scaling every cube point to fit would crowd the directions of the corners.
engine::Vector3 InsideUnitSphere() {
    for (;;) {
        const engine::Vector3 p{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

// Uniform over all turns.
engine::Quaternion RandomRotation(SeededRandom& random) {
    const auto u = [&random] { return static_cast<float>(random.NextDouble()); };
    // Separate declarators fix the order of the three draws, which the seeded pile depends on.
    const float u1 = u(), u2 = u(), u3 = u();
    constexpr float TwoPi = 6.28318530718f;
    // The squares of a and b add up to 1, so the four parts form a unit quaternion: u1 = 0.36
    // gives a = 0.8 and b = 0.6. The roots are what keep the turns evenly spread.
    const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return engine::Quaternion{a * std::sin(TwoPi * u2), a * std::cos(TwoPi * u2), b * std::sin(TwoPi * u3), b * std::cos(TwoPi * u3)}
        .Normalized();
}

}  // namespace

engine::PhysicsWorld* TRMGameFieldItemsWidget::World() const { return _physics ? &_physics.Get()->World() : nullptr; }

engine::Task<TRMGameFieldItemsWidget*> TRMGameFieldItemsWidget::InstantiateSetupAsync(Prefab<TRMGameFieldItemsWidget> prefab,
                                                                                     IPrefabFactoryService& factory, engine::Vector3 position,
                                                                                     engine::GameObject* parent) {
    return factory.InstantiateSetupAsync<TRMGameFieldItemsWidget>(std::move(prefab), position, parent,
                                                                  [](TRMGameFieldItemsWidget& widget) { widget.Setup(); });
}

void TRMGameFieldItemsWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void TRMGameFieldItemsWidget::Init(ContextBase& context) {
    _prefabFactory = context.TryGetService<IPrefabFactoryService>();
    _config = context.TryGetService<TRMConfig>();
    _modelContainer = context.TryGetService<TRMModelContainer>();
    _assetReferenceService = context.TryGetService<AssetReferenceService>();
    auto* simulation = context.TryGetService<engine::PhysicsSimulation>();
    _physics = simulation;
    // The handler captures this, so the connection must be cut in OnViewDestroyed. Without a
    // simulation it stays empty and OnPhysicsStep is not called.
    _stepped = simulation ? simulation->World().Stepped().Connect([this] { OnPhysicsStep(); }) : engine::Connection{};
}

void TRMGameFieldItemsWidget::OnViewDestroyed() {
    // Cancelled first, so a spawn or test shuffle still waiting ends at its next check instead of
    // working on a destroyed view.
    _destroyed.Cancel();
    _stepped.Disconnect();
    VTWidget::OnViewDestroyed();
}

void TRMGameFieldItemsWidget::OnReset() {
    for (TRMGameFieldItemWidget* item : GameItems()) GetEngine().Destroy(&item->GetGameObject());
    _gameItems.clear();
    // A step still awaited from the last show must not switch on the items of the next spawn.
    _activateOnNextPhysicsStep = false;
}

engine::Task<void> TRMGameFieldItemsWidget::Prepare() {
    AddPrepareTask(SpawnItems(_destroyed.Token()));
    co_await VTWidget::Prepare();
}

engine::Task<std::map<TRMGameItemType, Prefab<TRMGameFieldItemWidget>>> TRMGameFieldItemsWidget::LoadAllGameItems() {
    std::vector<engine::Task<std::optional<Prefab<TRMGameFieldItemWidget>>>> loads;
    std::set<TRMGameItemType> seen;
    if (_modelContainer && _config && _assetReferenceService)
        for (const auto& item : _modelContainer->Items) {
            // One load per kind: items of kinds A, A, B ask for two templates.
            if (!seen.insert(item->ItemType).second) continue;
            VTPrefabReference<> reference;
            // A kind without a reference is only left out here; SpawnItems logs each item that
            // then finds no template.
            if (!_config->TryGetItemRefByType(item->ItemType, reference)) continue;
            loads.push_back(_assetReferenceService->LoadPrefabReferenceAsync(VTPrefabReference<TRMGameFieldItemWidget>(reference.Uuid())));
        }
    std::map<TRMGameItemType, Prefab<TRMGameFieldItemWidget>> templates;
    // Taken in the order of the requests, not of finishing, so which template counts as the first
    // of its kind does not vary between runs.
    for (auto& load : loads) {
        std::optional<Prefab<TRMGameFieldItemWidget>> loaded = co_await load;
        if (!loaded) continue;
        // The template's own kind decides; a second template of a kind is a data error, kept
        // out of the map so the first one still spawns its items.
        const TRMGameItemType kind = TRMGameFieldItemWidget::TemplateItemType(GetEngine(), loaded->Key);
        if (!templates.emplace(kind, *loaded).second)
            ELog::LogError(std::string("[") + LogTag + "] Two item templates of " + TRMGameItemTypeName(kind) + ": kept " +
                           templates.at(kind).Key + ", dropped " + loaded->Key);
    }
    co_return templates;
}

engine::Task<void> TRMGameFieldItemsWidget::SpawnItems(engine::CancellationToken token) {
    engine::Ref<TRMGameFieldItemsWidget> self(this);
    auto templates = co_await LoadAllGameItems();
    // self is tested before the members, as the widget may have gone during the load.
    if (!self || token.IsCancellationRequested() || !_modelContainer || !_prefabFactory) co_return;
    std::vector<engine::Task<TRMGameFieldItemWidget*>> spawns;
    std::vector<int> spawnIndexes;
    const engine::Vector3 origin = GetTransform().Position();
    for (std::size_t index = 0; index < _modelContainer->Items.size(); ++index) {
        const auto& item = _modelContainer->Items[index];
        auto found = templates.find(item->ItemType);
        if (found == templates.end()) {
            ELog::LogError(std::string("[") + LogTag + "] Missing prefab for " + TRMGameItemTypeName(item->ItemType));
            continue;
        }
        spawns.push_back(TRMGameFieldItemWidget::InstantiateSetupAsync(found->second, *_prefabFactory, origin + item->WorldPosition,
                                                                       &GetGameObject(), item));
        // Skipped items make the two lists shorter than the model's. With items 0, 1, 2 and no
        // template for 1, this holds 0, 2, so the second spawned widget still gets index 2.
        spawnIndexes.push_back(static_cast<int>(index));
    }
    std::vector<TRMGameFieldItemWidget*> spawned = co_await engine::WhenAll(std::move(spawns));
    if (!self || token.IsCancellationRequested()) co_return;
    _gameItems.clear();
    const bool brandLevel = _modelContainer->LevelData && _modelContainer->LevelData->LevelName() == "Kelmora level";
    // The turns come from the level's seed, so a level heaps the same pile every time it is played.
    SeededRandom random(_modelContainer->LevelData ? _modelContainer->LevelData->Seed() : 0);
    const auto range = [&random](float min, float max) { return min + (max - min) * static_cast<float>(random.NextDouble()); };
    for (std::size_t k = 0; k < spawned.size(); ++k) {
        TRMGameFieldItemWidget* item = spawned[k];
        if (!item) continue;
        item->SetSpawnIndex(spawnIndexes[k]);
        // Each item takes its draws in list order, three for a free turn and two for the brand
        // level, so an added, dropped or reordered draw changes the turn of every later item. The
        // brand level keeps to 90 degree windows around -90 on x and 180 on z.
        item->SetRotation(brandLevel ? engine::Quaternion::Euler({range(-135, -45), 0, range(135, 225)}) : RandomRotation(random));
        _gameItems.emplace_back(item);
    }
}

void TRMGameFieldItemsWidget::OnShow() {
    VTWidget::OnShow();
    std::vector<engine::Task<void>> shows;
    shows.push_back(ShowGameItems());
    _showAnimation.Track(std::move(shows));
}

engine::Task<void> TRMGameFieldItemsWidget::ShowGameItems() {
    for (TRMGameFieldItemWidget* item : GameItems()) {
        // Limits go on before the body is let go, so they already hold in its first falling step.
        item->ClampBodySettings(_maxItemVelocity, _maxItemAngularVelocity);
        item->AllowFalling();
    }
    // Drawing and selection wait for a step, so the items first appear in a pose the simulation
    // has worked on.
    _activateOnNextPhysicsStep = true;
    co_return;
}

void TRMGameFieldItemsWidget::OnPhysicsStep() {
    // Stepped fires for every step; the flag lets only the first one after a show through.
    if (!_activateOnNextPhysicsStep) return;
    _activateOnNextPhysicsStep = false;
    for (TRMGameFieldItemWidget* item : GameItems()) {
        item->EnableRenderers(true);
        item->EnableSelection(true);
    }
}

// Returns a fresh list of live widgets, so a caller may destroy or remove items while looping. The
// raw pointers are for use at once, not to be kept across a co_await.
std::vector<TRMGameFieldItemWidget*> TRMGameFieldItemsWidget::GameItems() const {
    std::vector<TRMGameFieldItemWidget*> items;
    items.reserve(_gameItems.size());
    for (const auto& ref : _gameItems)
        if (TRMGameFieldItemWidget* item = ref.Get()) items.push_back(item);
    return items;
}

bool TRMGameFieldItemsWidget::TryGetWidgetByModel(const GameItemModel* model, TRMGameFieldItemWidget*& widget) const {
    for (TRMGameFieldItemWidget* item : GameItems())
        if (item->ItemModel().get() == model) {
            widget = item;
            return true;
        }
    widget = nullptr;
    return false;
}

// Only forgets the item; its object lives on, but shuffles, highlights and OnReset no longer reach
// it.
void TRMGameFieldItemsWidget::RemoveGameFieldItem(TRMGameFieldItemWidget& widget) {
    std::erase_if(_gameItems, [&widget](const engine::Ref<TRMGameFieldItemWidget>& ref) { return ref.Get() == &widget; });
}

engine::Vector3 TRMGameFieldItemsWidget::GetSpawnPos() const {
    const float h = (_config ? _config->OrthoSize() : 1) * 0.5f, ratio = _config ? _config->FieldRatio() : 1;
    const float spread = 1 - SpawnMargin;
    // A random point above the field, held off the edges by SpawnMargin. With OrthoSize 10,
    // FieldRatio 0.6 and a margin of 0.1, x spans -2.7 to 2.7 and z -4.5 to 4.5 around the object.
    return GetTransform().Position() + engine::Vector3{Range(-h * ratio * spread, h * ratio * spread), Range(0.5f, 0.8f),
                                                       Range(-h * spread, h * spread)};
}

void TRMGameFieldItemsWidget::AddSingleToGameField(TRMGameFieldItemWidget& item) {
    // Listed before the flight ends, so a reset reaches it in the air too. The item must not be
    // listed already, or every loop would visit it twice.
    _gameItems.emplace_back(&item);
    const float side = engine::Random::Value() > 0.5f ? _returnArcHeight : -_returnArcHeight;
    const engine::Vector3 target = GetSpawnPos();
    const float duration = Range(_returnDurationMin, _returnDurationMax);
    item.PrepareForReturnFromTray(target, GetGameObject(), {side, 0, 0}, duration, _maxItemVelocity);
}

// Nothing here turns the highlight off again; the returned widgets are the ones whose layer and
// hint were changed.
std::vector<TRMGameFieldItemWidget*> TRMGameFieldItemsWidget::HighlightByType(TRMGameItemType type) {
    std::vector<TRMGameFieldItemWidget*> highlighted;
    for (TRMGameFieldItemWidget* item : GameItems()) {
        if (item->ItemType() != type) continue;
        item->SetGameObjectLayer(GameObjectLayers::GameHighlighted);
        item->SetHintHighlight(true);
        highlighted.push_back(item);
    }
    return highlighted;
}

engine::Vector3 TRMGameFieldItemsWidget::FanOrigin() const { return GetTransform().Position() + _fanOriginOffset; }

engine::Vector3 TRMGameFieldItemsWidget::FanDirection(engine::Vector3 position) const {
    const engine::Vector3 axis = engine::Quaternion::Euler({_fanTiltAngle, _fanHorizontalAngle, 0}) * engine::Vector3{0, 1, 0};
    // Halfway between the fan's axis and the line from its origin to the item. With both angles 0,
    // an item straight along x is pushed along (0.71, 0.71, 0); one at the origin goes along the
    // axis alone.
    return Normalized(axis + Normalized(position - FanOrigin()));
}

engine::Task<void> TRMGameFieldItemsWidget::ApplyShuffleAsync(engine::CancellationToken token) { return Shuffle(std::move(token)); }

void TRMGameFieldItemsWidget::ApplyShuffleTest() { Shuffle(_destroyed.Token()); }

engine::Task<void> TRMGameFieldItemsWidget::Shuffle(engine::CancellationToken token) {
    engine::Ref<TRMGameFieldItemsWidget> self(this);
    for (TRMGameFieldItemWidget* item : GameItems()) {
        item->EnableSelection(false);
        // The fan's limits replace the ordinary ones before any push, so the impulse is not held
        // to the falling speeds.
        item->ClampBodySettings(_fanMaxVelocity, _fanMaxAngularVelocity);
    }
    for (TRMGameFieldItemWidget* item : GameItems()) {
        const engine::Vector3 impulse = FanDirection(item->GetTransform().Position()) * _fanStrength + InsideUnitSphere() * _fanRandomness;
        // Kinematic items do not answer to impulses, so those still moved by their object are
        // passed over.
        if (!item->IsKinematic()) item->ApplyImpulse(impulse);
    }
    // Awaited values are named first: g++ 12 mishandles temporaries of an awaited call inside a try.
    bool cancelled = false;
    // A least time of tumbling, so the settle check is not asked right after the push, when slow
    // bodies could end the shuffle at once.
    try {
        auto chaos = engine::Delay(_fanMinChaosDuration, false, token);
        co_await chaos;
    } catch (const engine::OperationCanceledException&) {
        cancelled = true;
    }
    if (cancelled || !self) co_return;
    // One physics step a frame: the check of every frame is the check of every step.
    const double deadline = GameTime() + _fanMaxSettleDuration;
    // Squared once, because IsBodySettled compares squared speeds: 0.2 becomes 0.04.
    const float threshold = _fanSettleVelocityThreshold * _fanSettleVelocityThreshold;
    // Holds the ref by value and answers true when the widget is gone, which ends the wait; the
    // self check after it then leaves.
    std::function<bool()> settled = [self, threshold, deadline] { return !self || self->AreAllItemsSettled(threshold, deadline); };
    try {
        auto wait = engine::WaitUntil(settled, token);
        co_await wait;
    } catch (const engine::OperationCanceledException&) {
        cancelled = true;
    }
    if (cancelled) co_return;
    if (!self) co_return;
    // The list is read anew, as items may have left or joined during the waits.
    for (TRMGameFieldItemWidget* item : GameItems()) {
        item->ClampBodySettings(_maxItemVelocity, _maxItemAngularVelocity);
        item->EnableSelection(true);
    }
}

bool TRMGameFieldItemsWidget::AreAllItemsSettled(float sqrThreshold, double deadline) const {
    // Time beats motion: past the deadline a heap that keeps jittering counts as settled. An empty
    // field is settled at once.
    if (GameTime() >= deadline) return true;
    for (TRMGameFieldItemWidget* item : GameItems())
        if (!item->IsBodySettled(sqrThreshold)) return false;
    return true;
}

// Puts the ordinary limits on the listed bodies again; during a shuffle this would override the
// fan's.
void TRMGameFieldItemsWidget::ApplyBodySettings() {
    for (TRMGameFieldItemWidget* item : GameItems()) item->ClampBodySettings(_maxItemVelocity, _maxItemAngularVelocity);
}

// The shuffle's deadline and its check must both read this one clock.
double TRMGameFieldItemsWidget::GameTime() const { return GetEngine().GetTime().TimeSinceStart(); }

}  // namespace parlor::triplematch
