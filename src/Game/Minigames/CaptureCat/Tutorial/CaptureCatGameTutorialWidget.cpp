/*
 * Turns the capture cat board into world positions for the tutorial's bubble and hand. Setup
 * stores the board in the params, and both queries fetch it again through Board() at each call.
 * The bubble query answers true even without a board, while the hand query gives false unless it
 * finds the widget showing the wanted block.
 */
#include "Game/Minigames/CaptureCat/Tutorial/CaptureCatGameTutorialWidget.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Tilemap.h"

namespace parlor::capturecat {

void CaptureCatGameTutorialWidget::Setup(CtcBoardLayoutWidget* board) {
    auto params = std::make_shared<Param>();
    params->Board = board;
    SetParams(std::move(params));
}

CtcBoardLayoutWidget* CaptureCatGameTutorialWidget::Board() const {
    const Param* p = Params().get();
    return p ? p->Board.Get() : nullptr;
}

bool CaptureCatGameTutorialWidget::TryGetBubblePosition(const BubbleInfo&, TutorialBubbleParams& bubbleParams) {
    bubbleParams = {};
    CtcBoardLayoutWidget* board = Board();
    int width = 0;
    // The tile count check keeps an empty map out of the loop below, where the INT_MAX and INT_MIN
    // seeds would survive and overflow the subtraction.
    if (const engine::Tilemap* tiles = board ? board->Tilemap() : nullptr; tiles && tiles->TileCount() > 0) {
        int low = INT_MAX, high = INT_MIN;
        for (const auto& [cell, look] : tiles->Tiles()) {
            low = std::min(low, cell.first);
            high = std::max(high, cell.first);
        }
        // Columns 2 to 6 give 6 - 2 + 1 = 5; gaps between tiles count too.
        width = high - low + 1;
    }
    // Integer division drops the half: widths 6 and 7 both give column 2, and width 0 gives -1.
    const engine::Vector3 anchor = board ? board->GetWorldPositionNoCellShift({(width - 2) / 2, 0}) : engine::Vector3{};
    bubbleParams.Position = anchor + engine::Vector3{0, BubbleOffsetY, 0};
    bubbleParams.EnableOverlay = false;
    return true;
}

bool CaptureCatGameTutorialWidget::TryGetHandPosition(const Vector3Int& cell, TutorialHandParams& handParams) {
    handParams = {};
    CtcBoardLayoutWidget* board = Board();
    const auto& container = board ? board->ModelContainer() : nullptr;
    if (!container || !container->Board) return false;
    const CtcBoardModel::BlockList& blocks = container->Board->Blocks();
    // x indexes the block list. Destroyed blocks stay in that list, so an index keeps naming the
    // same block for the whole level.
    if (cell.x < 0 || cell.x >= static_cast<int>(blocks.size())) return false;
    const CtcBlockModel* block = blocks[static_cast<size_t>(cell.x)].get();
    CtcBlockWidget* widget = board->TryGetBlockByModel(block);
    // The widget found must still show this very block; otherwise the hand would point at another
    // one.
    if (!widget || widget->Model().get() != block) return false;
    handParams.Position = widget->GetTransform().Position();
    return true;
}

}  // namespace parlor::capturecat
