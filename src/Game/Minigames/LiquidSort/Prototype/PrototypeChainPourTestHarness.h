#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace parlor::liquidsort {

class BottleController;

// A development tool: B pours into A, and A, still filling, pours on into C.
class PrototypeChainPourTestHarness : public engine::Component {
public:
    engine::Ref<BottleController> bottleA;
    engine::Ref<BottleController> bottleB;
    engine::Ref<BottleController> bottleC;
    int delayFramesBeforeChainPour = 31;
    bool autoPauseWhenChainStarts = true;
    bool autoStartOnPlay = true;

    void StartTest();
    bool IsTestInProgress() const { return _testInProgress; }

protected:
    void Start() override;

private:
    engine::Task<void> RunTestAsync();

    bool _testInProgress = false;
};

}  // namespace parlor::liquidsort
