#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine {

// A headless engine ticked at a fixed 1/60 s; times in tests are whole frames of it.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(kDt);
    }
    // Frames until `seconds` of unscaled time have passed since the test began.
    void RunUntil(float seconds) {
        while (engine.GetTime().UnscaledTime() + kDt / 2 < seconds) engine.Tick(kDt);
    }
    GameObject& NewObject(const char* name = "Object") { return *engine.Scenes().ActiveScene().CreateObject(name); }

    Engine engine;
};

}  // namespace engine
