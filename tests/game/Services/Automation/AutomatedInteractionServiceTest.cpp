/*
 * Checks the two ways of looking up elements by automation id: the plain search, which answers at
 * once with what exists, and the async one, which stays pending until a match appears or its token
 * is cancelled. The tests place elements in the active scene and count the matches.
 */
#include <gtest/gtest.h>

#include "Services/Automation/AutomatedInteractionService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace parlor {
namespace {

class AutomatedInteractionServiceTest : public test::EngineTest {
public:
    // Without a parent the element becomes an object of the scene itself.
    AutomatedInteractionId* Element(const char* name, const char* id, const char* subId = "", engine::GameObject* parent = nullptr) {
        engine::GameObject* o = parent ? parent->CreateChild(name) : scene.CreateObject(name);
        auto* element = o->AddComponent<AutomatedInteractionId>(id);
        element->SetRuntimeSubId(subId);
        return element;
    }

    // Declared before the service because members are initialized in this order and the service's
    // object is created in this scene.
    engine::Scene& scene = engine->Scenes().ActiveScene();
    AutomatedInteractionService* service = scene.CreateObject("Automation")->AddComponent<AutomatedInteractionService>();
};

TEST_F(AutomatedInteractionServiceTest, FindsElementsBySubIdInactiveOnesAndThoseKeptAcrossLoadsToo) {
    engine::GameObject* board = scene.CreateObject("Board");
    Element("Cell 1", "Cell", "1", board);
    Element("Cell 2", "Cell", "2", board)->GetGameObject().SetActive(false);
    Element("Play", "Play");
    engine::GameObject* kept = scene.CreateObject("Kept");
    Element("Settings", "Settings", "", kept);
    engine->Scenes().DontDestroyOnLoad(*kept);

    EXPECT_EQ(service->GetAutomatedInteractionId({"Cell", "2", false}).size(), 1u);
    EXPECT_EQ(service->GetAutomatedInteractionId({"Cell", "", true}).size(), 2u);
    // An empty sub-id without the any flag matches neither "1" nor "2", so the two cells are not
    // found.
    EXPECT_TRUE(service->GetAutomatedInteractionId({"Cell", "", false}).empty());
    EXPECT_EQ(service->GetAutomatedInteractionId({"Play", "", false}).size(), 1u);
    EXPECT_EQ(service->GetAutomatedInteractionId({"Settings", "", false}).size(), 1u);
}

TEST_F(AutomatedInteractionServiceTest, TheAsyncSearchWaitsForTheElementOrEndsQuietlyOnCancel) {
    auto search = service->GetAutomatedInteractionIdAsync({"Later", "", false});
    Tick(3);
    EXPECT_FALSE(search.IsCompleted());
    Element("Later", "Later");
    Tick();
    ASSERT_TRUE(search.IsCompletedSuccessfully());
    EXPECT_EQ(search.Result().size(), 1u);

    engine::CancellationTokenSource cancel;
    // A cancelled search completes with an empty list, so a caller has to tell it from a find by
    // the size of the result.
    auto never = service->GetAutomatedInteractionIdAsync({"Never", "", false}, cancel.Token());
    Tick(2);
    cancel.Cancel();
    Tick(2);
    ASSERT_TRUE(never.IsCompletedSuccessfully()) << "no error on cancel";
    EXPECT_TRUE(never.Result().empty());
}

}  // namespace
}  // namespace parlor
