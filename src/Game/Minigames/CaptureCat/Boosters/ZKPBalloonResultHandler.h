#pragma once

#include "Game/Core/Results/CommandResultHandlerBase.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPBalloonBoosterCommand.h"
#include "engine/core/Ref.h"

namespace parlor::capturecat {

class CtcBoardLayoutWidget;

// After the balloon's command: the picked cat's figure leaves the board or its box and flies
// under a balloon into the block the command gave it to.
class ZKPBalloonResultHandler final : public CommandResultHandlerBase<ZKPBalloonBoosterCommand::Result> {
public:
    static constexpr const char* Name = "ZKPBalloonResultHandler";

    explicit ZKPBalloonResultHandler(CtcBoardLayoutWidget* boardWidget) : _boardWidget(boardWidget) {}

protected:
    void HandleInternal(const ZKPBalloonBoosterCommand::Result& result, const CommandContext& context) override;

private:
    engine::Ref<CtcBoardLayoutWidget> _boardWidget;
};

}  // namespace parlor::capturecat
