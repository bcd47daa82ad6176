/*
 * Starts pours from A, B and C into one destination at set frame offsets and logs how its receiver
 * keeps count of them. RunTestAsync checks the bottles, connects to the receiver's signals, starts
 * the pours through StartPour and waits until no source is pouring. The signal handlers log each
 * session's flow and completion with the receiver's state at that moment. At the end the fill
 * reached and the fill expected are logged for the reader to compare; the code itself does not
 * judge them.
 */
#include "Game/Minigames/LiquidSort/Prototype/PrototypeMultiPourTestHarness.h"

#include <cstdio>
#include <string>

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/MultiPourReceiver.h"
#include "Game/Minigames/LiquidSort/Bottle/PourSession.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace parlor::liquidsort {

namespace {

// Keeps trailing zeros, so 0.5 with 3 decimals reads 0.500. snprintf cuts text that would not fit
// the buffer.
std::string Fixed(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

std::string Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

long PrototypeMultiPourTestHarness::Frame() const { return static_cast<long>(GetEngine().GetTime().FrameCount()); }

// Reads the receiver at the time of the call, so where it is called decides which stage of the
// pour the line shows.
std::string PrototypeMultiPourTestHarness::StateText(const MultiPourReceiver& receiver, const std::string& context) const {
    return "[MultiPourTest]   State (" + context + "): " + "PendingFillUnits=" + std::to_string(receiver.PendingFillUnits()) + ", " +
           "ActiveSessions=" + std::to_string(receiver.ActiveSessionCount()) + ", " + "SurfaceRatio=" + Fixed(receiver.CurrentSurfaceRatio(), 3) +
           ", " + "HasFlowing=" + Bool(receiver.HasFlowingSessions());
}

// A session can outlast its source bottle, so the name is read only while the source is there.
std::string PrototypeMultiPourTestHarness::SessionText(const char* what, const PourSession& session) const {
    return "[MultiPourTest] [" + std::to_string(Frame()) + "] " + what + ": " + session.Id.ToString() + " " + "(source=" +
           (session.Source ? session.Source->GetGameObject().Name() : std::string("(gone)")) + ", count=" + std::to_string(session.PourCount) + ")";
}

void PrototypeMultiPourTestHarness::StartPour(const char* letter, BottleController& source, int units, MultiPourReceiver& receiver) {
    PARLOR_ELOG("[MultiPourTest] [" + std::to_string(Frame()) + "] Starting " + letter + " -> Dest (" + std::to_string(units) + " units)");
    // The session comes before the animation that uses it. The state logged next therefore shows
    // the receiver with the session created but its pour not yet started.
    auto session = receiver.CreateSession(source, units);
    PARLOR_ELOG(StateText(receiver, std::string("After ") + letter + ".CreateSession"));
    // The completion callback may run after this harness is gone, so it holds a checked reference
    // instead of this, and its own copy of the letter.
    engine::Ref<PrototypeMultiPourTestHarness> self(this);
    const std::string name = letter;
    source.StartPourAnimation(*destination, session, [self, name] {
        if (self) PARLOR_ELOG("[MultiPourTest] [" + std::to_string(self->Frame()) + "] Pour animation complete: " + name);
    });
}

engine::Task<void> PrototypeMultiPourTestHarness::RunTestAsync() {
    if (!bottleA || !bottleB || !bottleC || !destination) {
        ELog::LogError("[MultiPourTest] All four bottles must be assigned!");
        co_return;
    }
    MultiPourReceiver* receiver = destination->PourReceiver();
    if (!receiver) {
        ELog::LogError("[MultiPourTest] Destination has no MultiPourReceiver!");
        co_return;
    }
    _testInProgress = true;
    // These two values serve only the log lines; the attribute avoids unused-variable warnings
    // where PARLOR_ELOG expands to nothing.
    [[maybe_unused]] const int total = pourCountA + pourCountB + pourCountC;
    // Counts the poured units alone, so it fits a destination that starts empty: a fillStep of
    // 0.25 with pours of 1, 1 and 2 units would give 1.00.
    [[maybe_unused]] const float expected = destination->fillStep * static_cast<float>(total);
    PARLOR_ELOG("[MultiPourTest] ========== 3-SOURCE MULTI-POUR TEST ==========");
    PARLOR_ELOG("[MultiPourTest] Setup: A=" + std::to_string(pourCountA) + ", B=" + std::to_string(pourCountB) + ", C=" +
              std::to_string(pourCountC) + " units -> Dest (empty)");
    PARLOR_ELOG("[MultiPourTest] Timing: A=0f, B=+" + std::to_string(delayFramesB) + "f, C=+" + std::to_string(delayFramesC) + "f");
    PARLOR_ELOG("[MultiPourTest] Expected: Dest fills to " + Fixed(expected, 2) + " (" + std::to_string(total) + " units)");

    // The handlers and the code after each wait use this checked reference; the plain pointer is
    // used only before the first wait.
    engine::Ref<MultiPourReceiver> receiverRef(receiver);
    // Both signals are connected before the first pour starts, so that no early event is missed.
    _flowStarted = receiver->FlowStarted().Connect([this, receiverRef]([[maybe_unused]] PourSession& session) {
        if (!receiverRef) return;
        PARLOR_ELOG(SessionText("FlowStarted", session));
        PARLOR_ELOG(StateText(*receiverRef, "After BeginSessionFlow(" + session.Id.ToString() + ")"));
    });
    _sessionCompleted = receiver->SessionCompleted().Connect([this, receiverRef]([[maybe_unused]] PourSession& session) {
        if (!receiverRef) return;
        PARLOR_ELOG(SessionText("SessionCompleted", session));
        PARLOR_ELOG(StateText(*receiverRef, "After OnSessionFillComplete(" + session.Id.ToString() + ")"));
    });

    StartPour("A", *bottleA, pourCountA, *receiver);
    if (delayFramesB >= 1) co_await engine::DelayFrames(delayFramesB);
    if (bottleB && receiverRef) StartPour("B", *bottleB, pourCountB, *receiverRef);
    // Both delays count from A's start, so only the difference is left to wait: with B at 10 and C
    // at 25, that is 10 frames and then 15. If C's delay is no longer than B's, C starts in the
    // same frame as B.
    if (delayFramesC - delayFramesB >= 1) co_await engine::DelayFrames(delayFramesC - delayFramesB);
    if (bottleC && receiverRef) StartPour("C", *bottleC, pourCountC, *receiverRef);
    // No editor to pause here: the line marks the frame to look at.
    if (autoPauseWhenThirdPourStarts) PARLOR_ELOG("[MultiPourTest] Auto-pausing for frame-by-frame observation...");

    // A bottle that has gone counts as not pouring, so losing one cannot hold up the end of the
    // test.
    co_await engine::WaitUntil([this] {
        auto pouring = [](const engine::Ref<BottleController>& b) { return b && b->IsPouring(); };
        return !pouring(bottleA) && !pouring(bottleB) && !pouring(bottleC);
    });
    PARLOR_ELOG("[MultiPourTest] ========== TEST COMPLETE ==========");
    // Looked up anew, since the destination may have gone during the wait.
    if ([[maybe_unused]] BottleController* dest = destination.Get()) {
        PARLOR_ELOG("[MultiPourTest] Dest liquidColors.Count: " + std::to_string(dest->UnitCount()));
        PARLOR_ELOG("[MultiPourTest] Dest fill ratio: " + Fixed(dest->FillRatio(), 2));
    }
    PARLOR_ELOG("[MultiPourTest] Expected fill ratio: " + Fixed(expected, 2));
    if (receiverRef) PARLOR_ELOG(StateText(*receiverRef, "Final"));
    // Drops the handlers with the end of the run, so later pours into this destination are not
    // logged as part of it.
    _flowStarted = {};
    _sessionCompleted = {};
    _testInProgress = false;
}

}  // namespace parlor::liquidsort
