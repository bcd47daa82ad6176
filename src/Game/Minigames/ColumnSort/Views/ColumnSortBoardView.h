#pragma once

#include <vector>

#include "Game/Minigames/ColumnSort/Layout/PlatformLayoutConfig.h"
#include "Game/Minigames/ColumnSort/MoveData.h"
#include "Game/Minigames/ColumnSort/RodItemData.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
}

namespace parlor {
class IHapticsService;
}

namespace parlor::columnsort {

class ColumnSortLevelModel;
class PlatformView;
class RodDataModel;
class RodView;

// Draws a column-sort board: platforms from the layout, rods from the model in index order with
// their pieces, and every move, undo and extra rod. Operations on a rod index that is not on the
// board do nothing (or give 0).
class ColumnSortBoardView : public engine::Component {
public:
    static constexpr float RowDelay = 0.05f;

    ColumnSortBoardView() { _receivesUpdates = false; }

    void SetServices(IHapticsService& hapticsService) { _hapticsService = &hapticsService; }
    // Builds the platforms and rods, then the pieces row by row from the bottom, 0.05 s apart.
    // A layout whose platforms do not hold the model's rods is reported and a generated one used.
    engine::Task<void> Init(const ColumnSortLevelModel& levelModel, PlatformLayoutConfig layout);
    int RodsCount() const { return static_cast<int>(_rods.size()); }

    void MoveItemsInRod(int index, int count, bool isUp);
    void SelectRod(int index, int count) { MoveItemsInRod(index, count, true); }
    void DeselectRod(int index, int count) { MoveItemsInRod(index, count, false); }
    // Plays a move the model has made; the seconds until it settles.
    float MoveFromTo(int from, int to, const MoveData& moveData);
    // Plays the take-back of a move from `from` to `to`; the last flight's time.
    float UndoMoveFromTo(int from, int to, int count, bool wasRodCompleted);
    bool TryAddExtraRod(int rodIndex, int extraRodIndex, const RodDataModel& rodModel, float& verticalCameraSize);
    void EnableRodHint(int index, const RodItemData& piece);
    void DisableRodHint(int index);
    RodView* GetRodView(int index) const;
    // The x distance between slots 1 and 0.
    static float GetPlatformItemWidth(const PlatformView& platform);
    const PlatformLayoutConfig& Layout() const { return _layout; }
    const std::vector<engine::Ref<PlatformView>>& PlatformViews() const { return _platformViews; }
    // The platform a rod stands on; null for an invalid index.
    PlatformView* PlatformOf(int index) const;
    // Stops listening to every rod that still exists.
    void DeInit();

    engine::Signal<int>& OnRodClicked() { return _onRodClicked; }

    Prefab<PlatformView> platformPrefab;
    Prefab<RodView> rodPrefab;
    engine::Ref<engine::GameObject> rodsParent;

private:
    RodView* CreateRod(PlatformView& platform, int rodIndex, const RodDataModel& rodModel, float width);
    void Subscribe(RodView& rod);

    IHapticsService* _hapticsService = nullptr;
    PlatformLayoutConfig _layout;
    std::vector<engine::Ref<PlatformView>> _platformViews;
    std::vector<engine::Ref<RodView>> _rods;
    std::vector<int> _rodPlatform;
    std::vector<engine::Connection> _rodClicks;
    engine::Signal<int> _onRodClicked;
};

}  // namespace parlor::columnsort
