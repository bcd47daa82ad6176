#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace parlor::liquidsort {

// A scripted pour test of the prototypes: runs by itself when the scene starts, or on StartTest,
// one run at a time.
class PrototypePourHarness : public engine::Component {
public:
    bool autoStartOnPlay = true;

    void StartTest();
    bool IsTestInProgress() const { return _testInProgress; }

protected:
    // The tag its log lines start with.
    explicit PrototypePourHarness(std::string logTag) : _logTag(std::move(logTag)) {}
    void Start() override;
    // The test; it marks itself in progress once its bottles check out.
    virtual engine::Task<void> RunTestAsync() = 0;

    bool _testInProgress = false;

private:
    std::string _logTag;
};

}  // namespace parlor::liquidsort
