/*
 * Checks that the dispatcher picks one handler by the exact runtime type of a result, while a
 * handler called directly also accepts results derived from its own type. Each table case
 * registers handlers by short keys, dispatches one result and compares a shared log of strings, to
 * which each handler appends its own word. The second test leaves the dispatcher out and calls
 * Handle on a callback handler and on a subclass.
 */
#include "Game/Core/Results/CommandResultDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Core/Results/CommandResultHandlerBase.h"

namespace parlor {
namespace {

struct MoveResult : VTCommand<>::Result {};
// Derives from MoveResult so that the two ways of matching differ: the dispatcher finds no handler
// for it, but a move handler accepts it.
struct UndoMoveResult : MoveResult {};
struct WinResult : VTCommand<>::Result {};

class NamedMoveHandler : public CommandResultHandlerBase<MoveResult> {
public:
    explicit NamedMoveHandler(std::vector<std::string>& log) : _log(log) {}

protected:
    void HandleInternal(const MoveResult&, const CommandContext&) override { _log.push_back("named move"); }

private:
    // Held by reference, so the log has to outlive the handler; the tests declare the log first
    // for that reason.
    std::vector<std::string>& _log;
};

struct Case {
    const char* name;
    // Which handlers are registered, in order: "move", "move2", "named", "win".
    std::vector<std::string> registrations;
    // Which result is dispatched: "move", "undo", "win".
    std::string result;
    std::vector<std::string> expected;
};

class CommandResultDispatcherTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandResultDispatcherTest, CallsTheOneHandlerOfTheExactType) {
    const Case& c = GetParam();
    std::vector<std::string> log;
    CommandResultDispatcher dispatcher;
    // The order matters, as a later registration for a type replaces the earlier one: "move" then
    // "move2" leaves only "move2" in the log.
    for (const std::string& r : c.registrations) {
        if (r == "move") dispatcher.Register<MoveResult>([&](const MoveResult&, const CommandContext&) { log.push_back("move"); });
        if (r == "move2") dispatcher.Register<MoveResult>([&](const MoveResult&, const CommandContext&) { log.push_back("move2"); });
        if (r == "named") dispatcher.Register(std::make_shared<NamedMoveHandler>(log));
        if (r == "win") dispatcher.Register<WinResult>([&](const WinResult&, const CommandContext&) { log.push_back("win"); });
    }
    MoveResult move;
    UndoMoveResult undo;
    WinResult win;
    // The casts give all branches one static type, so the dispatcher has only the runtime type to
    // go by. Any string other than "move" or "undo" selects the win result.
    const VTCommand<>::Result& result = c.result == "move" ? static_cast<const VTCommand<>::Result&>(move)
                                        : c.result == "undo" ? static_cast<const VTCommand<>::Result&>(undo)
                                                             : static_cast<const VTCommand<>::Result&>(win);
    dispatcher.Dispatch(result, CommandContext{});
    EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandResultDispatcherTest,
    ::testing::Values(Case{"OneHandler", {"move", "win"}, "move", {"move"}},
                      Case{"SecondRegistrationReplacesTheFirst", {"move", "move2"}, "move", {"move2"}},
                      Case{"NamedHandlerReplacesACallback", {"move", "named"}, "move", {"named move"}},
                      Case{"DerivedTypeIsNotDispatched", {"move", "named"}, "undo", {}},
                      Case{"UnregisteredTypeIsIgnored", {"move"}, "win", {}},
                      Case{"EmptyTable", {}, "move", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandResultHandlerTest, HandlersCalledDirectlyIgnoreResultsOfOtherTypes) {
    std::vector<std::string> log;
    CommandResultHandler<MoveResult> callback([&](const MoveResult&, const CommandContext&) { log.push_back("move"); });
    NamedMoveHandler named(log);
    WinResult win;
    UndoMoveResult undo;
    callback.Handle(win, {});
    named.Handle(win, {});
    EXPECT_TRUE(log.empty());
    callback.Handle(undo, {});  // an UndoMoveResult is a MoveResult when asked directly
    named.Handle(undo, {});
    // Each handler adds exactly one entry, which shows that the two earlier calls with a WinResult
    // left nothing behind.
    EXPECT_EQ(log, (std::vector<std::string>{"move", "named move"}));
    EXPECT_EQ(callback.ResultType(), typeid(MoveResult));
}

}  // namespace
}  // namespace parlor
