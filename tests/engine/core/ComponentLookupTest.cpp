/*
 * Checks that component lookups on a GameObject stay right while components are added, destroyed,
 * disabled or replaced. Lookups work by component class, by base class and by an interface that is
 * not a component itself. One test walks a single object through a chain of changes and compares
 * every lookup after each; the other covers the variant that visits enabled components only.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Does not derive from Component, so finding it means looking across to another base of the
// component.
class Tagged {
public:
    virtual ~Tagged() = default;
    virtual std::string Tag() const = 0;
};

class First : public Component, public Tagged {
public:
    std::string Tag() const override { return "first"; }
};
class Second : public Component, public Tagged {
public:
    std::string Tag() const override { return "second"; }
};
// Is a First as well, so lookups for First count it, and it answers with its own tag.
class Derived : public First {
public:
    std::string Tag() const override { return "derived"; }
};

// Joins the tags in the order the components are visited, so a comparison checks order as well as
// presence.
std::string Tags(const GameObject& object) {
    std::string out;
    object.ForEachComponent<Tagged>([&](Tagged* t) { out += (out.empty() ? "" : ",") + t->Tag(); });
    return out;
}

// Lookups are remembered per object: each step changes the components after a lookup was
// remembered and checks that every kind of lookup sees the change.
class ComponentLookupTest : public parlor::test::EngineTest {};

TEST_F(ComponentLookupTest, RememberedLookupsFollowEveryChangeOfTheComponents) {
    GameObject* object = engine->Scenes().ActiveScene().CreateObject("o");
    First* first = nullptr;
    Derived* derived = nullptr;
    // One change and what the lookups must say after it. The steps build on each other, so moving
    // or removing one alters the expectations of those that follow.
    struct Step {
        const char* name;
        std::function<void()> change;
        std::string tags;
        bool hasFirst, hasSecond;
        size_t firsts;
    };
    // The lambdas capture the pointers by reference, because an earlier step fills in what a later
    // one destroys. Destroy takes effect at the end of the frame: the count of First stays 2 until
    // the tick, then drops to 1, where the derived component still answers for its base.
    const std::vector<Step> steps = {
        {"nothing yet", [] {}, "", false, false, 0},
        {"a first", [&] { first = object->AddComponent<First>(); }, "first", true, false, 1},
        {"a derived first", [&] { derived = object->AddComponent<Derived>(); }, "first,derived", true, false, 2},
        {"a second", [&] { object->AddComponent<Second>(); }, "first,derived,second", true, true, 2},
        {"destroy requested: still there this frame", [&] { engine->Destroy(first); }, "first,derived,second", true, true, 2},
        {"the frame ends", [&] { Tick(); }, "derived,second", true, true, 1},
        {"another, with its frame", [&] { engine->Destroy(derived), Tick(); }, "second", false, true, 0},
        {"a rect transform in place of the transform", [&] { object->EnsureRectTransform(); }, "second", false, true, 0},
    };
    for (const Step& step : steps) {
        // Ask first, so the change below meets remembered answers.
        (void)object->GetComponent<First>();
        (void)object->GetComponent<Tagged>();
        step.change();
        // Visiting, single lookups and counted lookups are each compared, since any one of them
        // could hold on to an old answer.
        EXPECT_EQ(Tags(*object), step.tags) << step.name;
        EXPECT_EQ(object->GetComponent<First>() != nullptr, step.hasFirst) << step.name;
        EXPECT_EQ(object->GetComponent<Second>() != nullptr, step.hasSecond) << step.name;
        EXPECT_EQ(object->GetComponents<First>().size(), step.firsts) << step.name;
    }
    // The rect transform takes the place of the plain one, so both types lead to the same
    // component. The next check is needed because two nulls would also be equal.
    EXPECT_EQ(object->GetComponent<Transform>(), object->GetComponent<RectTransform>());
    EXPECT_NE(object->GetComponent<RectTransform>(), nullptr);
}

TEST_F(ComponentLookupTest, EnabledLookupsSkipDisabledComponents) {
    GameObject* object = engine->Scenes().ActiveScene().CreateObject("o");
    auto* a = object->AddComponent<First>();
    object->AddComponent<Second>();
    // Builds the list anew on each call, so the same helper shows the state after every change
    // below.
    auto enabled = [&] {
        std::string out;
        object->ForEachEnabledComponent<Tagged>([&](Tagged* t) { out += t->Tag() + ";"; });
        return out;
    };
    EXPECT_EQ(enabled(), "first;second;");
    a->SetEnabled(false);
    EXPECT_EQ(enabled(), "second;");
    // The second component is still enabled itself, but on an inactive object none is visited.
    object->SetActive(false);
    EXPECT_EQ(enabled(), "");
    object->SetActive(true);
    // Enabling it again brings it back in its old place ahead of the second, not at the end.
    a->SetEnabled(true);
    EXPECT_EQ(enabled(), "first;second;");
}

}  // namespace
