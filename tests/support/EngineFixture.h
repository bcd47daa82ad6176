#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"

namespace parlor::test {

// A fresh engine per test, ticked with a fixed frame time.
class EngineTest : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    void Tick(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) engine->Tick(dt);
    }

    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
};

}  // namespace parlor::test
