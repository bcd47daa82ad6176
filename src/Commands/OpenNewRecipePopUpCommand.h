#pragma once

#include "Commands/CommandBase.h"
#include "Game/Core/MiniGameType.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace parlor {

// Opens "NewRecipyPopUp" for a mini-game, its recipe flying from `recipeFlyFrom`, and completes
// once no "NewRecipyPopUp" is open any more (tested once a frame).
class OpenNewRecipePopUpCommand final : public CommandBase {
public:
    OpenNewRecipePopUpCommand(ContextBase& context, MiniGameType gameType, engine::Transform* recipeFlyFrom);

protected:
    bool CanExecuteCommand() override { return true; }
    engine::Task<void> ExecuteCommandAsync() override;

private:
    MiniGameType _gameType;
    engine::Ref<engine::Transform> _recipeFlyFrom;
};

}  // namespace parlor
