#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Game/Core/Boosters/BoosterConfirmationHandlerBase.h"
#include "Game/Core/Boosters/BoosterConfirmationWidgetBase.h"
#include "Game/Core/Boosters/GameObjectLayers.h"
#include "Vantor/VoidType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "support/BoosterGameFixture.h"

namespace parlor::test {

// A stand-in board for a targeted booster: item views, the lookup from item to view, the shuffle's
// selection handler and a confirmation widget that registers it.

// A board item's view: its item and the layer it is drawn on.
class ItemView final : public engine::Component, public IBoosterHighlightable {
public:
    std::shared_ptr<const IGameItemModel> item;
    int layer = GameObjectLayers::Default;
    std::shared_ptr<const IGameItemModel> GameItemModel() const override { return item; }
    void SetGameObjectLayer(int value) override { layer = value; }
};

using Board = std::vector<engine::Ref<ItemView>>;

class BoardLookup final : public IHighlightableProvider {
public:
    explicit BoardLookup(const Board& board) : _board(board) {}
    bool TryGetById(const IGameItemModel& item, IBoosterHighlightable*& widget) const override {
        for (const auto& view : _board)
            if (view && view->item.get() == &item) {
                widget = view.Get();
                return true;
            }
        return false;
    }

private:
    const Board& _board;
};

// The shuffle's selection in the test game. With `appear` set, its start also waits for it, as
// a HUD bubble's appear animation would.
class ShuffleSelection final : public BoosterConfirmationHandlerBase<RecordingGameCommandStatus> {
public:
    ShuffleSelection(const BoosterConfig& config, GameMenuScreenPresenter* hud, CameraManager* cameras, const Board& board,
                     std::optional<engine::TaskCompletionSource<>>& appear)
        : BoosterConfirmationHandlerBase(config, hud, cameras), _board(board), _appear(appear) {}

    std::shared_ptr<BoosterAdditionalDataBase> CreateResult(const std::shared_ptr<const IGameItemModel>& item) override {
        return std::make_shared<PickedItem>(std::dynamic_pointer_cast<const PickableItem>(item));
    }
    std::unique_ptr<IHighlightableProvider> CreateHighlightableProvider() override {
        return std::make_unique<BoardLookup>(_board);
    }
    engine::Task<void> ConfirmationStarted(std::shared_ptr<const IVTCommandStatus> status) override {
        co_await BoosterConfirmationHandlerBase::ConfirmationStarted(std::move(status));
        if (_appear) co_await _appear->GetTask();
    }

private:
    const Board& _board;
    std::optional<engine::TaskCompletionSource<>>& _appear;
};

class TestConfirmation final : public BoosterConfirmationWidgetBase<VoidType> {
public:
    const BoosterConfig* shuffle = nullptr;
    const Board* board = nullptr;
    std::optional<engine::TaskCompletionSource<>>* appear = nullptr;
    int handlerSets = 0;

protected:
    std::vector<std::shared_ptr<IBoosterConfirmationHandler>> CreateHandlers() override {
        ++handlerSets;
        return {std::make_shared<ShuffleSelection>(*shuffle, MenuPresenter, CameraManager, *board, *appear)};
    }
};

}  // namespace parlor::test
