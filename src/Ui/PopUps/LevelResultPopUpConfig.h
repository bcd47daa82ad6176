#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "Services/CommandService/CommandContext.h"

namespace parlor {

class ICommand;
struct WinMinigameCommandResult;

// What the level-win popup is opened with: the level index its opener passes (the won level's),
// the commands of its next and home buttons, and the win the game manager executed.
class LevelResultPopUpConfig {
public:
    LevelResultPopUpConfig(std::int32_t nextLevelIndex, std::shared_ptr<ICommand> onCloseBtnClicked,
                           std::shared_ptr<ICommand> onHomeBtnClicked, std::optional<CommandContext> gameManagerWinCommandContext,
                           std::shared_ptr<const WinMinigameCommandResult> winCommandResult)
        : _nextLevelIndex(nextLevelIndex),
          _onNextBtnClicked(std::move(onCloseBtnClicked)),
          _onHomeBtnClicked(std::move(onHomeBtnClicked)),
          _winCommandContext(std::move(gameManagerWinCommandContext)),
          _winCommandResult(std::move(winCommandResult)) {}

    std::int32_t NextLevelIndex() const { return _nextLevelIndex; }
    const std::shared_ptr<ICommand>& OnNextBtnClicked() const { return _onNextBtnClicked; }
    const std::shared_ptr<ICommand>& OnHomeBtnClicked() const { return _onHomeBtnClicked; }
    const std::optional<CommandContext>& GameManagerWinCommandContext() const { return _winCommandContext; }
    const std::shared_ptr<const WinMinigameCommandResult>& WinCommandResult() const { return _winCommandResult; }

private:
    std::int32_t _nextLevelIndex;
    std::shared_ptr<ICommand> _onNextBtnClicked;
    std::shared_ptr<ICommand> _onHomeBtnClicked;
    std::optional<CommandContext> _winCommandContext;
    std::shared_ptr<const WinMinigameCommandResult> _winCommandResult;
};

}  // namespace parlor
