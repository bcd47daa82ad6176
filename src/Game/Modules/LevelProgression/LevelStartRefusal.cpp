/*
 * Splits a refused start between two audiences: the log gets source, game and reason, while the
 * player sees only the fixed Description.
 */
#include "Game/Modules/LevelProgression/LevelStartRefusal.h"

#include <fmt/format.h>

#include "Ui/PopUps/ErrorPopUpPresenter.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

void LevelStartRefusal::Tell(ContextBase& context, MiniGameType game, std::string_view reason, std::string_view source) {
    ELog::LogError(fmt::format("{} {} cannot start: {}", source, MiniGameTypeName(game), reason));
    ErrorPopUpPresenter::OpenNotice(context, Description);
}

}  // namespace parlor
