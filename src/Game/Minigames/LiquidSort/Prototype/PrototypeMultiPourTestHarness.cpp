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

std::string Fixed(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

std::string Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

long PrototypeMultiPourTestHarness::Frame() const { return static_cast<long>(GetEngine().GetTime().FrameCount()); }

void PrototypeMultiPourTestHarness::LogState(MultiPourReceiver& receiver, const std::string& context) const {
    ELog::Log("[MultiPourTest]   State (" + context + "): " + "PendingFillUnits=" + std::to_string(receiver.PendingFillUnits()) + ", " +
              "ActiveSessions=" + std::to_string(receiver.ActiveSessionCount()) + ", " + "SurfaceRatio=" +
              Fixed(receiver.CurrentSurfaceRatio(), 3) + ", " + "HasFlowing=" + Bool(receiver.HasFlowingSessions()));
}

void PrototypeMultiPourTestHarness::LogSession(const char* what, PourSession& session, MultiPourReceiver& receiver, const char* context) const {
    ELog::Log("[MultiPourTest] [" + std::to_string(Frame()) + "] " + what + ": " + session.Id.ToString() + " " + "(source=" +
              session.Source->GetGameObject().Name() + ", count=" + std::to_string(session.PourCount) + ")");
    LogState(receiver, std::string(context) + "(" + session.Id.ToString() + ")");
}

void PrototypeMultiPourTestHarness::StartPour(const char* letter, BottleController& source, int units, MultiPourReceiver& receiver) {
    ELog::Log("[MultiPourTest] [" + std::to_string(Frame()) + "] Starting " + letter + " -> Dest (" + std::to_string(units) + " units)");
    auto session = receiver.CreateSession(source, units);
    LogState(receiver, std::string("After ") + letter + ".CreateSession");
    engine::Ref<PrototypeMultiPourTestHarness> self(this);
    const std::string name = letter;
    source.StartPourAnimation(*destination, session, [self, name] {
        if (self) ELog::Log("[MultiPourTest] [" + std::to_string(self->Frame()) + "] Pour animation complete: " + name);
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
    const int total = pourCountA + pourCountB + pourCountC;
    const float expected = destination->fillStep * static_cast<float>(total);
    ELog::Log("[MultiPourTest] ========== 3-SOURCE MULTI-POUR TEST ==========");
    ELog::Log("[MultiPourTest] Setup: A=" + std::to_string(pourCountA) + ", B=" + std::to_string(pourCountB) + ", C=" +
              std::to_string(pourCountC) + " units -> Dest (empty)");
    ELog::Log("[MultiPourTest] Timing: A=0f, B=+" + std::to_string(delayFramesB) + "f, C=+" + std::to_string(delayFramesC) + "f");
    ELog::Log("[MultiPourTest] Expected: Dest fills to " + Fixed(expected, 2) + " (" + std::to_string(total) + " units)");

    engine::Ref<MultiPourReceiver> receiverRef(receiver);
    _flowStarted = receiver->FlowStarted().Connect([this, receiverRef](PourSession& session) {
        if (receiverRef) LogSession("FlowStarted", session, *receiverRef, "After BeginSessionFlow");
    });
    _sessionCompleted = receiver->SessionCompleted().Connect([this, receiverRef](PourSession& session) {
        if (receiverRef) LogSession("SessionCompleted", session, *receiverRef, "After OnSessionFillComplete");
    });

    StartPour("A", *bottleA, pourCountA, *receiver);
    if (delayFramesB >= 1) co_await engine::DelayFrames(delayFramesB);
    if (bottleB && receiverRef) StartPour("B", *bottleB, pourCountB, *receiverRef);
    if (delayFramesC - delayFramesB >= 1) co_await engine::DelayFrames(delayFramesC - delayFramesB);
    if (bottleC && receiverRef) StartPour("C", *bottleC, pourCountC, *receiverRef);
    // No editor to pause here: the line marks the frame to look at.
    if (autoPauseWhenThirdPourStarts) ELog::Log("[MultiPourTest] Auto-pausing for frame-by-frame observation...");

    co_await engine::WaitUntil([this] {
        auto pouring = [](const engine::Ref<BottleController>& b) { return b && b->IsPouring(); };
        return !pouring(bottleA) && !pouring(bottleB) && !pouring(bottleC);
    });
    ELog::Log("[MultiPourTest] ========== TEST COMPLETE ==========");
    if (BottleController* dest = destination.Get()) {
        ELog::Log("[MultiPourTest] Dest liquidColors.Count: " + std::to_string(dest->UnitCount()));
        ELog::Log("[MultiPourTest] Dest fill ratio: " + Fixed(dest->FillRatio(), 2));
    }
    ELog::Log("[MultiPourTest] Expected fill ratio: " + Fixed(expected, 2));
    if (receiverRef) LogState(*receiverRef, "Final");
    _flowStarted = {};
    _sessionCompleted = {};
    _testInProgress = false;
}

}  // namespace parlor::liquidsort
