#pragma once

#include <vector>

#include "Game/Minigames/ClosetSort/ShelfElement.h"
#include "Game/Minigames/ClosetSort/ShelfType.h"
#include "Game/Minigames/ClosetSort/Views/ItemMoveType.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Utilities/Vector2Int.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace parlor {
class IHapticsService;
class PlatformCoverView;
}  // namespace parlor

namespace parlor::columnsort {
class PlatformView;
}

namespace parlor::closetsort {

class ClosetSortAudioPresenter;
class ShelfCellView;
class ShelfItemViewBase;

// One shelf: a platform with a row of cells, under glass (Locked) or a curtain (Hidden). Its taps
// come out as play addresses (shelf index, cell index). Operations on a cell index the shelf does
// not have do nothing.
class ShelfView : public engine::Component {
public:
    // Seconds a match takes until its items are gone from sight; the views go a second later.
    static constexpr float MatchTime = 14 / 60.0f;
    static constexpr float MatchViewLifetime = 1.0f;

    ShelfView() { _receivesUpdates = false; }

    void ConfigureForItems(ShelfType type, int index, Vector2Int position, const std::vector<ShelfElement>& cells);
    void ConfigureForType(ShelfType type, int count);
    void SetServices(IHapticsService* hapticsService, ClosetSortAudioPresenter* audioPresenter);
    void WrongClick(int cell);
    void SelectItem(int cell, bool isSelected, bool isMove);
    bool TryRemoveItem(int cell, ShelfItemViewBase*& view);
    bool SetItem(int cell, ShelfItemViewBase* view, ItemMoveType moveType, float& duration, float distance, bool isMergedAfter,
                 float delay);
    // The run of three from `first` vanishes after `delay`; duration is when it is out of sight.
    void ClearShelf(int first, float delay, float& duration);
    void RevealItem(int cell, float delay, float& duration);
    ShelfCellView* GetCell(int cell) const;
    void PlayFall(float delay);
    // Stops listening to the cells and lets them go.
    void DeInit();

    int Index() const { return _index; }
    Vector2Int Position() const { return _position; }
    int Capacity() const { return static_cast<int>(_cells.size()); }
    columnsort::PlatformView* Platform() const { return _platform.Get(); }
    // The x distance between the first two cells.
    float CellWidth() const;
    engine::Signal<Vector2Int>& OnClicked() { return _onClicked; }

    engine::Ref<engine::Animator> _animator;
    Prefab<ShelfCellView> _cellPrefab;
    engine::Ref<PlatformCoverView> _glass;
    engine::Ref<PlatformCoverView> _curtain;
    engine::Ref<engine::GameObject> _container;
    engine::Ref<columnsort::PlatformView> _platform;

private:
    ClosetSortAudioPresenter* _audioPresenter = nullptr;
    IHapticsService* _hapticsService = nullptr;
    std::vector<engine::Ref<ShelfCellView>> _cells;
    std::vector<engine::Connection> _cellClicks;
    int _index = 0;
    Vector2Int _position;
    engine::Signal<Vector2Int> _onClicked;
};

}  // namespace parlor::closetsort
