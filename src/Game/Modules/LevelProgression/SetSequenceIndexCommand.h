/*
 * Writes a level index straight into one mini-game's progression. The rule makes sure that the
 * save and the progression exist, and the execution relies on that when it looks the progression
 * up again.
 */
#pragma once

#include <cstdint>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/MiniGameType.h"

namespace parlor {

struct SetSequenceIndexCommandParams {
    // The type is qualified because the member has the same name.
    parlor::MiniGameType MiniGameType = parlor::MiniGameType::TableSort;
    std::int32_t SequenceIndex = 0;
    PARLOR_COMMAND_PARAMS(SetSequenceIndexCommandParams, MiniGameType, SequenceIndex)
};

// Debug: jumps a mini-game's progression to a level.
class SetSequenceIndexCommand final : public GameMetaCommand<SetSequenceIndexCommandParams> {
public:
    static constexpr const char* NoProgressionMessage = "No progression for that mini-game";

    using GameMetaCommand::GameMetaCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override {
        if (_gameMetaModelContainer && _gameMetaModelContainer->LevelProgressionModel.Find(params.MiniGameType)) return true;
        status.ReasonMessage = NoProgressionMessage;
        return false;
    }
    void ExecuteInternal(const Params& params, const Status&, Result&) override {
        // Zero-based and stored as given. When a level is next started, ChooseSequenceIndex
        // refuses a negative index and maps one past the end to a looped or drawn level.
        _gameMetaModelContainer->LevelProgressionModel.Find(params.MiniGameType)->CurrentLevelIndex = params.SequenceIndex;
    }
};

PARLOR_COMMAND_EXTENSIONS(SetSequenceIndexCommand)

}  // namespace parlor
