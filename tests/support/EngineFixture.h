#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Engine.h"

namespace parlor::test {

// A fresh engine per test, ticked with a fixed frame time. The process-wide state is reset before
// the test and again once its engine is gone, so every fixture built on this one starts as a new
// process would and leaves nothing behind.
class EngineTest : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    EngineTest();
    ~EngineTest() override;

    void Tick(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) engine->Tick(dt);
    }
    // Ticks until the condition holds, at most `frames` frames; whether it holds then.
    bool TickUntil(const std::function<bool()>& condition, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Tick();
        }
        return condition();
    }

    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
};

}  // namespace parlor::test
