/*
 * Checks that a reference to an interface follows the lifetime of an engine object behind it, and
 * that it also accepts plain implementations. An engine object reads as null once destroyed, while
 * a plain one stays reachable through its pointer.
 */
#include "Utilities/InterfaceRef.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace parlor {
namespace {

class InterfaceRefTestProbe {
public:
    virtual ~InterfaceRefTestProbe() = default;
    virtual int Answer() const = 0;
};

// Derives from both bases, so the reference can be given an engine object while callers see only
// the interface.
class InterfaceRefTestComponent : public engine::Component, public InterfaceRefTestProbe {
public:
    int Answer() const override { return 42; }
};

class InterfaceRefTestDouble : public InterfaceRefTestProbe {
public:
    int Answer() const override { return 7; }
};

TEST(InterfaceRefTest, AnImplementationThatIsAnEngineObjectReadsNullOnceDestroyed) {
    engine::Engine engine;
    engine::GameObject* object = engine.Scenes().ActiveScene().CreateObject("Probe");
    InterfaceRef<InterfaceRefTestProbe> ref(object->AddComponent<InterfaceRefTestComponent>());
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->Answer(), 42);
    engine.Destroy(object);
    // Destroy by itself is not enough here: the tick completes it before the reference is read.
    engine.Tick(1.0f / 60);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(InterfaceRefTest, AnImplementationThatIsNoEngineObjectIsHeldAsItIsAndNullStaysNull) {
    // Declared before the reference, so it outlives it.
    InterfaceRefTestDouble fake;
    InterfaceRef<InterfaceRefTestProbe> ref(&fake);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->Answer(), 7);
    EXPECT_FALSE(InterfaceRef<InterfaceRefTestProbe>());
    EXPECT_FALSE(InterfaceRef<InterfaceRefTestProbe>(nullptr));
}

}  // namespace
}  // namespace parlor
