/*
 * Checks a component that starts a particle emitter when a skeleton animation raises an event of a
 * given name. The tests build a small scene, hand the listener its animation and emitter, and run
 * one frame so that it subscribes before events are raised by hand.
 */
#include "Utilities/SkeletonEventParticles.h"

#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/world/ParticleEmitter.h"

namespace parlor {
namespace {

TEST(SkeletonEventParticles, PlaysOnlyOnTheExactEventName) {
    engine::Engine engine;
    engine::GameObject* cat = engine.Scenes().ActiveScene().CreateObject("Cat");
    auto* animation = cat->AddComponent<engine::SkeletonAnimation>();
    auto* dust = cat->CreateChild("Dust")->AddComponent<engine::ParticleEmitter>();
    // Stopped first, so that a later true from IsEmitting can come only from the listener.
    dust->Stop();
    auto* listener = cat->AddComponent<SkeletonEventParticles>();
    listener->skeletonAnimation = animation;
    listener->myParticles = dust;
    engine.Tick(1.0f / 60);  // Start subscribes

    for (const char* other : {"Hit", "hit ", "land", ""}) {
        animation->RaiseEvent(other);
        EXPECT_FALSE(dust->IsEmitting()) << '"' << other << '"';
    }
    animation->RaiseEvent("hit");
    EXPECT_TRUE(dust->IsEmitting());

    // Changed after subscribing and effective without another frame, so the name has to be
    // compared when an event arrives, not when the listener subscribes.
    listener->targetEventName = "land";
    dust->Stop();
    animation->RaiseEvent("hit");
    EXPECT_FALSE(dust->IsEmitting());
    animation->RaiseEvent("land");
    EXPECT_TRUE(dust->IsEmitting());
}

TEST(SkeletonEventParticles, ListensNoLongerOnceDestroyed) {
    engine::Engine engine;
    engine::GameObject* cat = engine.Scenes().ActiveScene().CreateObject("Cat");
    auto* animation = cat->AddComponent<engine::SkeletonAnimation>();
    // The listener sits on an object of its own, so that destroying it leaves the animation alive
    // to raise the event.
    engine::GameObject* effect = engine.Scenes().ActiveScene().CreateObject("Effect");
    auto* dust = effect->AddComponent<engine::ParticleEmitter>();
    auto* listener = effect->AddComponent<SkeletonEventParticles>();
    listener->skeletonAnimation = animation;
    listener->myParticles = dust;
    engine.Tick(1.0f / 60);
    engine.DestroyImmediate(effect);
    animation->RaiseEvent("hit");  // must not reach the destroyed listener
    SUCCEED();
}

}  // namespace
}  // namespace parlor
