#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Game/Core/Tutorial/TutorialHighlightBounds.h"
#include "Game/Minigames/ClosetSort/MoveData.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Utilities/Vector2Int.h"
#include "Utilities/Vector3Int.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
}

namespace parlor {
class IHapticsService;
}

namespace parlor::closetsort {

class ClosetSortAudioPresenter;
class ClosetSortLevelModel;
class ShelfCellView;
class ShelfView;

// Draws a closet-sort board from the level model: the shelves in level order with their cells
// and items, and every move the model made as the swap, the runs, the falls and the boxes opening,
// one step after the other. Taps come out as play addresses. Operations on a shelf or cell the
// board does not have do nothing (or give 0).
class ClosetSortBoardView : public engine::Component {
public:
    ClosetSortBoardView() { _receivesUpdates = false; }

    void SetServices(IHapticsService* haptics, ClosetSortAudioPresenter* audioPresenter);
    // Builds the shelves and centres the board on where it stands.
    void Init(const ClosetSortLevelModel& levelModel);
    void DeInit();
    void WrongClick(Vector2Int address);
    void SelectItem(Vector2Int address, bool isSelected);
    // Plays a move the model has made; the seconds until its last step has settled.
    float MoveFromTo(Vector2Int from, Vector2Int to, const std::vector<MoveData>& movesData);
    // The shelf's grid position; (0, 0) for an invalid index.
    Vector2Int ShelfIndexToPos(int shelfIndex) const;
    ShelfView* GetShelf(int shelfIndex) const;
    ShelfCellView* GetShelfCell(Vector2Int shelfPosition, int cellIndex) const;
    // Where a shelf of that grid row stands before the board is centred, in the space of the
    // shelves' parent (the board may be drawn scaled).
    engine::Vector3 GetShelfPosition(Vector2Int gridPosition) const;
    // The tutorial's anchors: the bubble at the first shelf; the hand at the cell (x, y: a shelf's
    // grid position, z: the cell), its highlight 1.1 square around it. False (origin, no bounds)
    // when there is no such shelf or cell.
    bool TryGetBubbleAnchor(engine::Vector3& position) const;
    bool TryGetHandAnchor(const Vector3Int& cell, engine::Vector3& position, TutorialHighlightBounds& bounds) const;
    // The curved distance between two cells, from their shelves' grid positions.
    float Distance(Vector2Int fromShelf, int fromCell, Vector2Int toShelf, int toCell) const;

    const std::vector<engine::Ref<ShelfView>>& Shelves() const { return _shelves; }
    engine::Signal<Vector2Int>& OnGameItemClicked() { return _onGameItemClicked; }

    Prefab<ShelfView> _shelfPrefab;
    engine::Ref<engine::GameObject> _parent;
    std::function<float(float)> _curve = [](float t) { return t; };
    engine::Vector2 _shelfOffset{1, 1.65f};
    float _shelfOffsetOx = 0.1f;

private:
    ShelfView* ShelfAt(Vector2Int position) const;

    ClosetSortAudioPresenter* _audioPresenter = nullptr;
    IHapticsService* _hapticsService = nullptr;
    std::vector<engine::Ref<ShelfView>> _shelves;
    std::map<Vector2Int, engine::Ref<ShelfView>> _shelvesDict;
    std::vector<engine::Connection> _shelfClicks;
    engine::Signal<Vector2Int> _onGameItemClicked;
};

}  // namespace parlor::closetsort
