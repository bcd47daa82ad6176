/*
 * Connects a board widget to the command service: Init looks up the shared services, lets the
 * derived widget prepare itself, fills a fresh handler table and only then listens for executed
 * commands. Dispose ends the listening.
 */
#pragma once

#include <memory>

#include "Contexts/ContextBase.h"
#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/Results/CommandResultDispatcher.h"
#include "Services/CommandService/CommandService.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Vantor/VoidType.h"
#include "engine/core/Signal.h"

namespace parlor {

// Base of the board widgets of the command-based games: every executed command's result goes
// through the widget's own table of handlers, filled in InitializeResultHandlers.
template <class TParam>
class GameWidgetBase : public VTWidget<TParam> {
protected:
    void Init(ContextBase& context) override {
        Context = &context;
        CommandService = &context.GetService<parlor::CommandService>();
        MenuPresenter = &context.GetService<GameMenuScreenPresenter>();
        // Runs once the context, command service and menu presenter are set, so overrides may use
        // all three, but before the handlers are registered.
        InitInternal();
        _resultDispatcher = std::make_unique<CommandResultDispatcher>();
        InitializeResultHandlers(*_resultDispatcher);
        // Connected last, so no result can arrive while the table is still being filled.
        _commandExecuted = CommandService->CommandExecuted.Connect(
            [this](const VTCommand<>::Result& result, const CommandContext& commandContext) {
                if (_resultDispatcher) _resultDispatcher->Dispatch(result, commandContext);
            });
    }

    void Dispose() override {
        VTWidget<TParam>::Dispose();
        // The connected callback captures this widget, so it must not stay connected beyond the
        // widget's life.
        _commandExecuted.Disconnect();
    }

    virtual void InitInternal() {}
    virtual void InitializeResultHandlers(CommandResultDispatcher& /*dispatcher*/) {}

    ContextBase* Context = nullptr;
    parlor::CommandService* CommandService = nullptr;
    GameMenuScreenPresenter* MenuPresenter = nullptr;

private:
    std::unique_ptr<CommandResultDispatcher> _resultDispatcher;
    engine::Connection _commandExecuted;
};

}  // namespace parlor
