#pragma once

#include <string>

#include "Game/Minigames/LiquidSort/Prototype/PrototypePourHarness.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor::liquidsort {

class BottleController;
class MultiPourReceiver;
class PourSession;

// A development tool: three bottles pour into one empty bottle a few frames apart; its log lines
// show how the receiver's sessions start, flow and complete.
class PrototypeMultiPourTestHarness : public PrototypePourHarness {
public:
    PrototypeMultiPourTestHarness() : PrototypePourHarness("[MultiPourTest]") {}

    engine::Ref<BottleController> bottleA;
    engine::Ref<BottleController> bottleB;
    engine::Ref<BottleController> bottleC;
    engine::Ref<BottleController> destination;
    int pourCountA = 1;
    int pourCountB = 1;
    int pourCountC = 2;
    int delayFramesB = 16;
    int delayFramesC = 25;
    bool autoPauseWhenThirdPourStarts = false;

protected:
    engine::Task<void> RunTestAsync() override;

private:
    void StartPour(const char* letter, BottleController& source, int units, MultiPourReceiver& receiver);
    std::string StateText(const MultiPourReceiver& receiver, const std::string& context) const;
    std::string SessionText(const char* what, const PourSession& session) const;
    long Frame() const;

    engine::Connection _flowStarted;
    engine::Connection _sessionCompleted;
};

}  // namespace parlor::liquidsort
