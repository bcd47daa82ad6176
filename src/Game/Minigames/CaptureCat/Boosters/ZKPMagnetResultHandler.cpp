/*
 * Plays out the magnet's result: once the HUD has applied the booster, the captured cats are sent
 * one by one into the picked block, and then the booster is finished. HandleInternal gathers what
 * the sequence needs into a Run and starts HandleAsync without waiting for it. Board, block and
 * scene are held as references and checked again at use, since they may go between two cats.
 */
#include "Game/Minigames/CaptureCat/Boosters/ZKPMagnetResultHandler.h"

#include <set>
#include <string>
#include <utility>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Commands/DestroyBlockCommand.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Services/CommandService/CommandContext.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/Awaitables.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/GameObject.h"

namespace parlor::capturecat {

// State of one use of the magnet, shared by the steps of HandleAsync. It keeps its own copy of the
// result, which therefore outlasts the call to HandleInternal.
struct ZKPMagnetResultHandler::Run {
    ZKPMagnetBoosterCommand::Result Result;
    // Set when the command's descendant results include a block's destruction; the block's
    // capacity is then refreshed from the model after the last cat.
    bool EmptiedBlock = false;
    engine::Ref<CtcBlockWidget> Block;
    engine::Ref<CtcBoardLayoutWidget> Board;
    std::shared_ptr<CaptureCatModelContainer> Container;
    GameMenuScreenPresenter* Hud = nullptr;
    engine::Ref<ContextBase> Scene;
    const BoosterConfig* Magnet = nullptr;
    // Ids of the boxes whose preview lost a cat. Being a set, it refreshes a box that gave three
    // such cats only once.
    std::set<std::int32_t> ShownBoxCatsUsed;

    // The HUD is a raw pointer, so the scene's reference answers for its lifetime: with the scene
    // gone, the HUD counts as gone.
    GameMenuScreenPresenter* LiveHud() const { return Scene ? Hud : nullptr; }
};

ZKPMagnetResultHandler::ZKPMagnetResultHandler(CtcBoardLayoutWidget* boardWidget, std::shared_ptr<CaptureCatModelContainer> modelContainer,
                                               GameMenuScreenPresenter* menuPresenter, ContextBase* scene, const BoosterConfig* magnet)
    : _boardWidget(boardWidget), _modelContainer(std::move(modelContainer)), _menuPresenter(menuPresenter), _scene(scene), _magnet(magnet) {}

void ZKPMagnetResultHandler::HandleInternal(const ZKPMagnetBoosterCommand::Result& result, const CommandContext& context) {
    CtcBoardLayoutWidget* board = _boardWidget.Get();
    const auto& data = result.Params.AdditionalData;
    const std::shared_ptr<CtcBlockModel> picked = data ? data->Data() : nullptr;
    if (!board || !picked) return;
    CtcBlockWidget* block = board->TryGetBlockByModel(picked.get());
    if (!block) {
        ELog::LogError(std::string("[") + Name + "] Missing block widget with id: " + std::to_string(picked->Id));
        return;
    }
    // The destruction is looked up now because the context is not kept for the asynchronous part.
    auto run = std::make_shared<Run>(Run{result, context.FirstDescendentResult<DestroyBlockCommand::Result>() != nullptr, block, board,
                                         _modelContainer, _menuPresenter, _scene, _magnet, {}});
    HandleAsync(std::move(run)).Forget();
}

engine::Task<void> ZKPMagnetResultHandler::HandleAsync(std::shared_ptr<Run> run) {
    CtcBlockWidget* block = run->Block.Get();
    if (!block) co_return;
    // Taken before the first await, while the block is known to exist. It cuts the delays short
    // once the block is destroyed.
    const engine::CancellationToken blockGone = block->GetGameObject().GetCancellationTokenOnDestroy();
    if (GameMenuScreenPresenter* hud = run->LiveHud(); hud && run->Magnet) co_await hud->ApplyBooster(*run->Magnet, run->Result, true);
    try {
        for (const ZKPMagnetCapturedCatData& entry : run->Result.Status.CapturedCats) {
            SendCat(*run, entry);
            // The pause also follows the last cat and any entry that SendCat skipped.
            co_await engine::Delay(CatIntervalSeconds, false, blockGone);
        }
        // Previews wait until the last cat has been sent, so a box is not redrawn between its own
        // cats.
        if (CtcBoardLayoutWidget* board = run->Board.Get())
            for (const std::int32_t boxId : run->ShownBoxCatsUsed)
                if (CtcCatBoxWidget* box = board->GetCatBoxWidget(boxId)) box->UpdateCatPreviewDisplay();
        if (run->EmptiedBlock)
            if (CtcBlockWidget* filled = run->Block.Get()) filled->UpdateCapacityFromModel(false);
        co_await engine::Delay(HideDelaySeconds, false, blockGone);
    } catch (const engine::OperationCanceledException&) {
        // The block went: the booster is still finished below.
    }
    // Placed after the try block, so it is reached both when the sequence runs out and when the
    // block's end cancels it. The HUD is asked for again because the scene may have gone during
    // the waits.
    if (GameMenuScreenPresenter* hud = run->LiveHud(); hud && run->Magnet) co_await hud->FinishBooster(*run->Magnet, true);
}

void ZKPMagnetResultHandler::SendCat(Run& run, const ZKPMagnetCapturedCatData& entry) {
    CtcBoardLayoutWidget* board = run.Board.Get();
    CtcBlockWidget* block = run.Block.Get();
    const auto model = run.Container ? run.Container->Board : nullptr;
    // An entry with a part missing is skipped, and the sequence goes on to the next one.
    if (!board || !block || !model || !entry.CatModel) return;
    if (entry.IsCatBox()) {
        // The model is asked before the widget, so a box the board model does not hold sends no
        // figure.
        CtcCatBoxWidget* box = model->GetCatBoxById(entry.BoxId) ? board->GetCatBoxWidget(entry.BoxId) : nullptr;
        if (!box) return;
        const CtcCatBoxWidget::TakenCat taken = box->GetCatOfColor(entry.CatModel);
        // The queued cat itself is the command's; the figure flies for a cat of no board.
        block->NotifyCatFormBoxCaptured(taken.Widget.Get(), CatCaptureData{std::make_shared<CtcCatModel>(0, CtcCatState::Idle), 0, false, false, true});
        // The counter follows each cat at once, unlike the preview, which is only noted here for
        // the refresh at the end.
        box->UpdateCounter();
        if (taken.FromPreview) run.ShownBoxCatsUsed.insert(entry.BoxId);
        return;
    }
    // A cat from the board has to be in the board model and have a figure to remove; otherwise
    // nothing is sent.
    if (!model->GetCat(entry.CatModel->Id)) return;
    if (CtcCatWidget* cat = board->TryRemoveCatWidget(*entry.CatModel))
        block->NotifyCatFormBoxCaptured(cat, CatCaptureData{entry.CatModel, 0, false, false, true});
}

}  // namespace parlor::capturecat
