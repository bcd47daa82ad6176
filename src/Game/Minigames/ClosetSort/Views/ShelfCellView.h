#pragma once

#include <memory>

#include "Game/Minigames/ClosetSort/ShelfElement.h"
#include "Game/Minigames/ClosetSort/Views/ItemMoveType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/input/EventHandlers.h"

namespace engine {
class BoxCollider2D;
}

namespace parlor {
class IHapticsService;
}

namespace parlor::closetsort {

class ClosetSortAudioPresenter;
class ClosetSortConfig;
class ShelfItemViewBase;

// One cell of a shelf: its tap area and the item or box it carries.
class ShelfCellView : public engine::Component, public engine::IPointerClickHandler {
public:
    // Seconds a placement takes per unit of distance.
    static constexpr float MoveTimePerDistance = 30 / 60.0f;

    static constexpr const char* AutomationId = "ClosetSortCell";

    ShelfCellView() { _receivesUpdates = false; }

    void SetServices(IHapticsService* hapticsService, ClosetSortAudioPresenter* audioPresenter);
    void UpdateColliderSize(float width);
    // The content's view, made from the config's templates at the cell; none for an empty cell or
    // a kind the config does not draw.
    ShelfItemViewBase* CreateItemView(const ShelfElement& element);
    // Takes the view (none empties the cell and gives 0) and moves it here: see the board's move.
    // The seconds until it has arrived, `delay` included.
    float SetItem(ShelfItemViewBase* view, ItemMoveType moveType, float distance, bool isMergedAfter, float delay);
    // Index, tap area and the content's view in one call.
    void Init(int index, const ShelfElement& element, float width);
    // The carried view, handed over; the cell is empty after.
    ShelfItemViewBase* TakeItem();

    void OnPointerClick(engine::PointerEventData& data) override;

    int Index() const { return _index; }
    ShelfItemViewBase* Item() const { return _item.Get(); }
    engine::Signal<int>& OnClicked() { return _onClicked; }

    std::shared_ptr<const ClosetSortConfig> _cfg;
    engine::Ref<engine::BoxCollider2D> _collider;
    float _cellSizeY = 1.4f;

private:
    ClosetSortAudioPresenter* _audioPresenter = nullptr;
    IHapticsService* _hapticsService = nullptr;
    int _index = 0;
    engine::Ref<ShelfItemViewBase> _item;
    engine::Signal<int> _onClicked;
};

}  // namespace parlor::closetsort
