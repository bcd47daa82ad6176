/*
 * Exercises the helpers for game objects, components, transforms and layers against a live engine
 * supplied by the fixture. Objects are created in the active scene, changed through a helper, and
 * then read back through the engine's own accessors. Destroying objects and removing components
 * takes effect at the end of a frame, so those tests call Tick before they look at the outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utilities/Extensions/ComponentExtensions.h"
#include "Utilities/Extensions/GameObjectExtensions.h"
#include "Utilities/Extensions/LayerExtensions.h"
#include "Utilities/Extensions/ObjectExtensions.h"
#include "Utilities/Extensions/TransformExtensions.h"
#include "support/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"

namespace parlor {
namespace {

// Carries no data or behaviour, so the tests can tell instances apart by address and count alone.
class Tag : public engine::Component {};

class ObjectHelpersTest : public test::EngineTest {
protected:
    // Creates the object directly in the active scene, so it has no parent and starts a scene
    // path.
    engine::GameObject* Root(const std::string& name) { return engine->Scenes().ActiveScene().CreateObject(name); }
};

TEST_F(ObjectHelpersTest, ScenePath) {
    engine::GameObject* a = Root("A");
    engine::GameObject* b = a->CreateChild("B");
    engine::GameObject* c = b->CreateChild("C");
    struct Case {
        engine::GameObject* object;
        bool reversed;
        const char* separator;
        const char* path;
    };
    // The separator goes before each name in normal order and after each name in reversed order,
    // so a path has it at one end: /A/B/C against C/B/A/.
    const Case cases[] = {
        {c, false, "/", "/A/B/C"}, {c, true, "/", "C/B/A/"}, {a, false, "/", "/A"},
        {a, true, "/", "A/"},      {c, false, ".", ".A.B.C"}, {b, true, " > ", "B > A > "},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(GameObjectExtensions::GetScenePath(*k.object, k.reversed, k.separator), k.path);
        // The transform version has to agree with the game object version for the same object.
        EXPECT_EQ(TransformExtensions::GetScenePath(k.object->GetTransform(), k.reversed, k.separator), k.path);
    }
}

TEST_F(ObjectHelpersTest, ApplyChangeToAllChildsGoesDepthFirstWithoutTheRoot) {
    engine::GameObject* root = Root("Root");
    engine::GameObject* a = root->CreateChild("a");
    // CreateChild returns the new child, so the chained call puts a1x below a1 and not below a.
    a->CreateChild("a1")->CreateChild("a1x");
    a->CreateChild("a2");
    root->CreateChild("b");
    std::vector<std::string> visited;
    GameObjectExtensions::ApplyChangeToAllChilds(*root, [&](engine::GameObject& child) {
        visited.push_back(child.Name());
        // A child added on the way is visited too: the count is read before each step.
        if (child.Name() == "b") root->CreateChild("added");
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "a1", "a1x", "a2", "b", "added"}));
}

TEST_F(ObjectHelpersTest, LayerMaskContains) {
    struct Case {
        std::int32_t mask;
        int layer;
        bool contains;
    };
    // The layer number wraps at 32, so layer 35 tests bit 3 and matches 1 << 3. The mask -1 has
    // all bits set, and 0x80000000 shows that the sign bit works as layer 31.
    const Case cases[] = {
        {-1, 0, true}, {0, 0, false}, {1 << 5, 5, true}, {1 << 5, 4, false}, {1 << 3, 35, true}, {static_cast<std::int32_t>(0x80000000u), 31, true},
    };
    for (const Case& c : cases) EXPECT_EQ(LayerExtensions::Contains(c.mask, c.layer), c.contains) << c.mask << " " << c.layer;
}

TEST_F(ObjectHelpersTest, OrNullSeesThroughDestroyedObjects) {
    engine::GameObject* object = Root("Doomed");
    engine::Ref<Tag> tag = object->AddComponent<Tag>();
    EXPECT_EQ(ObjectExtensions::OrNull(tag), tag.Get());
    GameObjectExtensions::Destroy(*object);
    EXPECT_NE(ObjectExtensions::OrNull(tag), nullptr) << "destruction waits for the end of the frame";
    // Finishing the frame carries out the pending destruction, after which the reference reads as
    // null.
    Tick();
    EXPECT_EQ(ObjectExtensions::OrNull(tag), nullptr);
    // A reference that was never set gives null just like one whose target is gone.
    EXPECT_EQ(ObjectExtensions::OrNull(engine::Ref<Tag>()), nullptr);
}

TEST_F(ObjectHelpersTest, ComponentsAreAddedOnceAndRemovedAtTheEndOfTheFrame) {
    engine::GameObject* object = Root("Holder");
    Tag& tag = GameObjectExtensions::GetOrAddComponent<Tag>(*object);
    // Equal addresses prove that the existing component came back and no second one was added.
    EXPECT_EQ(&GameObjectExtensions::GetOrAddComponent<Tag>(*object), &tag);
    EXPECT_EQ(&ComponentExtensions::GetOrAddComponent<Tag>(object->GetTransform()), &tag);
    EXPECT_TRUE(ComponentExtensions::HasComponent<Tag>(tag));
    // AddComponent itself does not look for an existing one, so the object now holds three tags.
    object->AddComponent<Tag>();
    object->AddComponent<Tag>();

    // Takes away a single tag, leaving two of the three after the tick; the plural form below
    // clears the rest.
    GameObjectExtensions::RemoveComponentIfExists<Tag>(*object);
    Tick();
    EXPECT_EQ(object->GetComponents<Tag>().size(), 2u);
    GameObjectExtensions::RemoveComponentsIfExists<Tag>(*object);
    Tick();
    EXPECT_FALSE(GameObjectExtensions::HasComponent<Tag>(*object));
    GameObjectExtensions::RemoveComponentIfExists<Tag>(*object);  // nothing left: no effect
}

TEST_F(ObjectHelpersTest, AddChildResetsThePlacement) {
    engine::GameObject* parent = Root("Parent");
    // A string alone names a new child, while the later calls with a reset flag name a registered
    // template.
    engine::GameObject* child = GameObjectExtensions::AddChild(*parent, std::string("Child"));
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_EQ(child->Name(), "Child");

    // Position, scale and rotation all differ from their defaults, so the reset below is visible
    // in each of them.
    engine->Templates().Register("Offset", [](engine::GameObject& root) {
        root.GetTransform().SetLocalPosition({3, 4, 0});
        root.GetTransform().SetLocalScale({2, 2, 2});
        root.GetTransform().SetLocalRotation(45);
    });
    engine::GameObject* kept = GameObjectExtensions::AddChild(*parent, "Offset", false);
    EXPECT_EQ(kept->Parent(), parent);
    EXPECT_EQ(kept->GetTransform().LocalPosition(), (engine::Vector3{3, 4, 0}));
    // The extra string names the child, and true puts it back to position zero, scale one and
    // rotation zero despite the template.
    engine::GameObject* reset = GameObjectExtensions::AddChild(*parent, "Offset", "Named", true);
    EXPECT_EQ(reset->Name(), "Named");
    EXPECT_EQ(reset->GetTransform().LocalPosition(), engine::Vector3::Zero());
    EXPECT_EQ(reset->GetTransform().LocalScale(), engine::Vector3::One());
    EXPECT_EQ(reset->GetTransform().LocalRotation(), 0.0f);

    // The name is set through a component and lands on the game object that owns it.
    ObjectExtensions::SetGameObjectName(reset->GetTransform(), "Renamed");
    EXPECT_EQ(reset->Name(), "Renamed");
}

}  // namespace
}  // namespace parlor
