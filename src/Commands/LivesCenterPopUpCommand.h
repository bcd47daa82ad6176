#pragma once

#include <cstdint>
#include <functional>

#include <utility>

#include "Commands/CommandBase.h"

namespace parlor {

class CommandService;
class IAnalyticsService;
class InventoryDataProvider;
class LevelProgressionDataProvider;

// The out-of-lives popup: the one-time infinite-lives gift while it can be claimed (never from
// the shop button), otherwise the lives center; then the out-of-lives report. Completes once the
// popup is open.
class LivesCenterPopUpCommand final : public CommandBase {
public:
    // Where the popup was asked for.
    enum class Source : std::int32_t { ShopButton = 0, MainScreenGameButton = 1, LoseScreen = 2, WinScreen = 3, LevelQuit = 4 };

    LivesCenterPopUpCommand(ContextBase& context, Source source) : CommandBase(&context), _source(source) {}
    // Called once the popup has closed, whatever it did.
    void SetOnClosed(std::function<void()> onClosed) { _onClosed = std::move(onClosed); }

protected:
    void ResolveServices() override;
    bool CanExecuteCommand() override { return true; }
    engine::Task<void> ExecuteCommandAsync() override;

private:
    Source _source;
    std::function<void()> _onClosed;
    CommandService* _commandService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    InventoryDataProvider* _inventoryDataProvider = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
};

}  // namespace parlor
