/*
 * Builds the views of the platforms and rods and plays moves, undos and extra rods on them. It
 * decides no rules: the caller passes in what the model has already worked out as MoveData. Rods
 * are addressed by their index in the model, and _rods and _rodPlatform are parallel lists under
 * that index. Clicks are passed on from a rod only once Subscribe has connected it, which happens
 * after it is built or has appeared. The move methods start the animations and return how long
 * they take, without waiting.
 */
#include "Game/Minigames/ColumnSort/Views/ColumnSortBoardView.h"

#include <algorithm>

#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/Layout/ColumnSortLayoutConfig.h"
#include "Game/Minigames/ColumnSort/Views/PlatformView.h"
#include "Game/Minigames/ColumnSort/Views/RodItemViewBase.h"
#include "Game/Minigames/ColumnSort/Views/RodView.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"

namespace parlor::columnsort {

namespace {
// One frame at 60 per second, in seconds.
constexpr float Frame = 1.0f / 60.0f;
}

// Runs in stages: platforms and empty rods first, then the pieces row by row with a pause between
// rows, then the clicks. levelModel is read only before the first pause.
engine::Task<void> ColumnSortBoardView::Init(const ColumnSortLevelModel& levelModel, PlatformLayoutConfig layout) {
    // The model may change while the rows are built; the board shows it as it was.
    const std::vector<RodDataModel> rods = levelModel.Rods();
    _rods.clear();
    _rodPlatform.clear();
    _platformViews.clear();
    _layout = ColumnSortLayoutConfig::EnsureFits(std::move(layout), static_cast<int>(rods.size()));
    // Without a parent set for the rods, the platforms go under the board's own object.
    engine::GameObject* parent = rodsParent.Get() ? rodsParent.Get() : &GetGameObject();
    engine::TemplateRegistry& templates = GetGameObject().GetEngine().Templates();
    int tallest = 0;
    int rodIndex = 0;
    for (const PlatformConfig& config : _layout._platforms) {
        engine::GameObject* object = templates.Instantiate(platformPrefab.Key, parent);
        PlatformView* platform = object ? object->GetComponent<PlatformView>() : nullptr;
        if (!platform) continue;
        object->GetTransform().SetLocalPosition({config.position.x, config.position.y, 0});
        platform->ConfigureForItems(config.count);
        _platformViews.push_back(platform);
        float width = GetPlatformItemWidth(*platform);
        // rodIndex runs on across platforms: with counts of 3 and 2, the first takes rods 0 to 2
        // and the second rods 3 and 4. The second test stops when the layout has more places than
        // there are rods.
        for (int i = 0; i < config.count && rodIndex < static_cast<int>(rods.size()); ++i, ++rodIndex) {
            const RodDataModel& rod = rods[static_cast<size_t>(rodIndex)];
            CreateRod(*platform, rodIndex, rod, width);
            // The tallest rod by capacity, not by pieces; it is only an upper limit for the rows
            // below.
            tallest = std::max(tallest, rod.Capacity());
        }
    }
    co_await engine::Delay(RowDelay);
    for (int row = 0; row < tallest; ++row) {
        bool any = false;
        for (size_t i = 0; i < _rods.size(); ++i) {
            RodView* rod = _rods[i].Get();
            if (!rod) continue;
            // The call stands left of the || on purpose: the other way round, the first rod with a
            // piece would keep the later rods from making theirs.
            any = rod->CreateItemsAtIndex(rods[i], row) || any;
            if (row == 0) rod->ConfigureShadow();
        }
        // Rods in play have no gaps, so a row without a piece means that the rows above are empty
        // too.
        if (!any) break;
        if (row + 1 < tallest) co_await engine::Delay(RowDelay);
    }
    // Connected last, so a tap during the build is not passed on.
    for (auto& ref : _rods)
        if (RodView* rod = ref.Get()) Subscribe(*rod);
}

// Makes the view and records it, but leaves the clicks to the caller, who knows when the rod is
// ready. Returns null, with nothing recorded, when the template gives no RodView.
RodView* ColumnSortBoardView::CreateRod(PlatformView& platform, int rodIndex, const RodDataModel& rodModel, float width) {
    engine::GameObject* object = GetGameObject().GetEngine().Templates().Instantiate(rodPrefab.Key, &platform.GetGameObject());
    RodView* rod = object ? object->GetComponent<RodView>() : nullptr;
    if (!rod) return nullptr;
    // The place comes from RodsCounter before AddRod hands this rod to the platform.
    object->GetTransform().SetPosition(platform.GetPositionForItem(platform.RodsCounter()));
    object->GetTransform().SetLocalRotation(0);
    platform.AddRod(*rod);
    if (_hapticsService) rod->SetServices(*_hapticsService);
    rod->Init(rodIndex, rodModel, width);
    // Both lists grow together. An index that was skipped holds a null view and platform -1, which
    // GetRodView and PlatformOf turn into null.
    if (static_cast<int>(_rods.size()) <= rodIndex) {
        _rods.resize(static_cast<size_t>(rodIndex) + 1);
        _rodPlatform.resize(static_cast<size_t>(rodIndex) + 1, -1);
    }
    _rods[static_cast<size_t>(rodIndex)] = rod;
    for (size_t p = 0; p < _platformViews.size(); ++p)
        if (_platformViews[p].Get() == &platform) _rodPlatform[static_cast<size_t>(rodIndex)] = static_cast<int>(p);
    return rod;
}

void ColumnSortBoardView::Subscribe(RodView& rod) {
    _rodClicks.push_back(rod.OnClicked().Connect([this](int index) { _onRodClicked.Emit(index); }));
}

// The distance between places 0 and 1, used as the width for each rod on the platform.
float ColumnSortBoardView::GetPlatformItemWidth(const PlatformView& platform) {
    return platform.GetPositionForItem(1).x - platform.GetPositionForItem(0).x;
}

RodView* ColumnSortBoardView::GetRodView(int index) const {
    if (index < 0 || index >= RodsCount()) return nullptr;
    return _rods[static_cast<size_t>(index)].Get();
}

PlatformView* ColumnSortBoardView::PlatformOf(int index) const {
    if (index < 0 || index >= static_cast<int>(_rodPlatform.size())) return nullptr;
    int p = _rodPlatform[static_cast<size_t>(index)];
    return p >= 0 ? _platformViews[static_cast<size_t>(p)].Get() : nullptr;
}

void ColumnSortBoardView::MoveItemsInRod(int index, int count, bool isUp) {
    if (RodView* rod = GetRodView(index)) rod->MoveItems(count, isUp);
}

// Plays a move the model has already made and returns the time until its longest part ends.
// Returns 0 and shows nothing when a view is missing or no piece moved.
float ColumnSortBoardView::MoveFromTo(int from, int to, const MoveData& moveData) {
    RodView* source = GetRodView(from);
    RodView* target = GetRodView(to);
    if (!source || !target || !moveData.IsSuccess || moveData.MovedCount <= 0) return 0;
    float first = 0, last = 0;
    // Read once before the pieces leave, so that all of them share the same point.
    const engine::Vector3 sourceFlyPoint = source->FlyToPoint();
    for (int i = 0; i < moveData.MovedCount; ++i) {
        RodItemViewBase* piece = nullptr;
        if (!source->TryRemoveTopItem(piece)) break;
        // Only the last piece can complete the rod: in a move of 3 it is the one with i equal to
        // 2.
        bool completes = moveData.IsRodCompleted && i == moveData.MovedCount - 1;
        float duration = target->AddTopItem(*piece, i, sourceFlyPoint, completes);
        if (i == 0) first = duration;
        last = duration;
    }
    target->ChainReaction(moveData.IsRodCompleted, moveData.MovedCount, first, last);
    // The completion is given a time two frames short of the last piece's: 0.5 seconds becomes
    // about 0.467.
    float completion = moveData.IsRodCompleted ? target->AnimateCompleted(last - 2 * Frame) : 0;
    // Pieces that were lifted but did not fit sink back onto the source.
    float lowering = moveData.LeftCount > 0 ? source->MoveItems(moveData.LeftCount, false) : 0;
    // Has to follow the removal loop, since only then is the box the source's top piece.
    if (moveData.RevealNext) source->RevealTopItem();
    if (moveData.RodsToReveal)
        for (int index : *moveData.RodsToReveal)
            if (RodView* rod = GetRodView(index)) rod->EnableVeil(false, true);
    // The lowering runs alongside the flight, so the longer one counts: with last 0.5, completion
    // 0.8 and lowering 0.2 the result is 1.3.
    return std::max(last + completion, lowering);
}

// from and to are those of the original move, so the pieces fly from the target back to the
// source. Boxes and veils that the move opened are not closed again here.
float ColumnSortBoardView::UndoMoveFromTo(int from, int to, int count, bool wasRodCompleted) {
    RodView* source = GetRodView(from);
    RodView* target = GetRodView(to);
    if (!source || !target || count <= 0) return 0;
    // The completed look is taken back before the pieces start to leave.
    if (wasRodCompleted) target->UndoRodCompleted();
    float first = 0, last = 0;
    const engine::Vector3 targetFlyPoint = target->FlyToPoint();
    for (int i = 0; i < count; ++i) {
        RodItemViewBase* piece = nullptr;
        if (!target->TryRemoveTopItem(piece)) break;
        float duration = source->AddTopItem(*piece, i, targetFlyPoint, false);
        if (i == 0) first = duration;
        last = duration;
    }
    source->ChainReaction(false, count, first, last);
    return last;
}

bool ColumnSortBoardView::TryAddExtraRod(int rodIndex, int extraRodIndex, const RodDataModel& rodModel, float& verticalCameraSize) {
    int platformIndex = 0;
    PlatformLayoutConfig updated;
    _layout.TryGetPlatformIndexForExtraRod(extraRodIndex, platformIndex, verticalCameraSize, updated);
    _layout = std::move(updated);
    if (platformIndex < 0 || platformIndex >= static_cast<int>(_platformViews.size())) return true;
    PlatformView* platform = _platformViews[static_cast<size_t>(platformIndex)].Get();
    if (!platform) return true;
    // Done before CreateRod, which asks the platform for the new rod's place and width.
    platform->PrepareForExtraRod();
    RodView* rod = CreateRod(*platform, rodIndex, rodModel, GetPlatformItemWidth(*platform));
    if (!rod) return true;
    rod->EnableShadow(false, 0, true);
    // The callback holds a Ref and looks the rod up again, because the view may be gone when the
    // animation ends. Until then taps on the new rod are not passed on.
    engine::Ref<RodView> appeared = rod;
    rod->AnimateRodAppear([this, appeared] {
        if (RodView* r = appeared.Get()) Subscribe(*r);
    });
    return true;
}

void ColumnSortBoardView::EnableRodHint(int index, const RodItemData& piece) {
    RodView* rod = GetRodView(index);
    if (!rod) return;
    // The piece is set before the hint is shown, so the hint does not appear with an earlier
    // piece.
    rod->ConfigureHintItem(piece);
    rod->EnableHintItem(true);
}

void ColumnSortBoardView::DisableRodHint(int index) {
    if (RodView* rod = GetRodView(index)) rod->EnableHintItem(false);
}

// Drops the click connections only; the views and the layout stay until the next Init.
void ColumnSortBoardView::DeInit() { _rodClicks.clear(); }

}  // namespace parlor::columnsort
