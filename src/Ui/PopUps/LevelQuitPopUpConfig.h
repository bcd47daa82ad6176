#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Game/Core/MiniGameType.h"

namespace parlor {

class ICommand;

// What the level-quit popup is opened with: the index of the level being played (shown one
// higher), the coins it would pay, and the commands of its action and close buttons.
class LevelQuitPopUpConfig {
public:
    LevelQuitPopUpConfig(std::int32_t nextLevelIndex, std::int32_t rewardCoins, parlor::MiniGameType miniGameType,
                         std::shared_ptr<ICommand> onCloseBtnClicked, std::shared_ptr<ICommand> onHomeBtnClicked)
        : _nextLevelIndex(nextLevelIndex),
          _coinsReward(rewardCoins),
          _miniGameType(miniGameType),
          _onNextBtnClicked(std::move(onCloseBtnClicked)),
          _onHomeBtnClicked(std::move(onHomeBtnClicked)) {}

    std::int32_t NextLevelIndex() const { return _nextLevelIndex; }
    std::int32_t CoinsReward() const { return _coinsReward; }
    parlor::MiniGameType MiniGameType() const { return _miniGameType; }
    const std::shared_ptr<ICommand>& OnNextBtnClicked() const { return _onNextBtnClicked; }
    const std::shared_ptr<ICommand>& OnHomeBtnClicked() const { return _onHomeBtnClicked; }

private:
    std::int32_t _nextLevelIndex;
    std::int32_t _coinsReward;
    parlor::MiniGameType _miniGameType;
    std::shared_ptr<ICommand> _onNextBtnClicked;
    std::shared_ptr<ICommand> _onHomeBtnClicked;
};

}  // namespace parlor
