/*
 * Gives the view tests a simple pile item and a fixture that boots the framework with a tray, a
 * field camera and recorded haptics. A test makes the tray first, then makes items and passes them
 * to Collect, which returns the tray's task to be ticked to its end. Items draw themselves through
 * the fixture's field camera, while the engine's flat camera renders the result at the same view
 * size. The fixture keeps the items and their models in the order they were made, so tests can
 * name them by index.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Minigames/TripleMatch/Models/GameItemModel.h"
#include "Game/Minigames/TripleMatch/Views/ITRMFieldItem.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"
#include "Game/Minigames/TripleMatch/Views/TRMProjectedView.h"
#include "Game/Minigames/TripleMatch/Views/TRMViewTemplates.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayWidget.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/PrefabFactoryService/PrefabFactoryService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "support/GlobalContextFixture.h"
#include "support/RecordingFeedback.h"

namespace parlor::triplematch::test {

// An item of the pile as the tray and the touch widget see it: a ball of its kind's colour drawn
// through the field camera, with a round selection shape.
class HarnessItem : public engine::Component, public ITRMFieldItem {
public:
    // The item has no work of its own per frame; the tray and the tests move it from outside.
    HarnessItem() { _receivesUpdates = false; }

    std::shared_ptr<GameItemModel> model;
    engine::Vector3 extents{0.3f, 0.3f, 0.3f};
    float onTrayScale = 0;
    float selectionRadius = 0.3f;
    engine::Quaternion rotation;
    bool selected = false;
    // Counts only the switches to selected, which lets a test tell a highlight that stayed from
    // one that was set again.
    int selections = 0;
    // Null until the tray has taken the item, so it also tells collected items from those still on
    // the field.
    engine::Ref<engine::GameObject> trayParent;

    const std::shared_ptr<GameItemModel>& ItemModel() const override { return model; }
    engine::GameObject& ItemObject() const override { return GetGameObject(); }
    float OnTrayScale() const override { return onTrayScale; }
    engine::Vector3 OnTrayExtents() const override { return extents; }
    engine::Vector3 OnTrayRotation() const override { return {}; }
    engine::Quaternion LocalRotation3D() const override { return rotation; }
    void SetLocalRotation3D(engine::Quaternion value) override { rotation = value; }
    void PrepareForTray(engine::GameObject& parent) override {
        // Clears the flag directly, without going through ProceedSelected.
        selected = false;
        GetGameObject().SetParent(&parent, true);
        trayParent = &parent;
    }
    void ProceedSelected(bool value) override {
        selected = value;
        if (value) ++selections;
    }
    // A point inside the ball is its own closest point, at distance zero. Outside, the offset is
    // shortened to the radius: for a radius of 0.3 and a point 0.75 away the factor is 0.4, which
    // lands 0.3 from the centre. The comparison also keeps a zero length out of the division.
    engine::Vector3 ClosestSelectionPoint(engine::Vector3 world) const override {
        const engine::Vector3 centre = GetTransform().Position();
        const engine::Vector3 d = world - centre;
        const float length = d.Length();
        return length <= selectionRadius ? world : centre + d * (selectionRadius / length);
    }
};

inline engine::Color KindColor(TRMGameItemType kind) {
    static const engine::Color colors[] = {{0.95f, 0.3f, 0.3f, 1}, {0.3f, 0.75f, 0.35f, 1}, {0.3f, 0.5f, 0.95f, 1},
                                           {0.98f, 0.8f, 0.25f, 1}, {0.75f, 0.4f, 0.9f, 1},  {0.3f, 0.85f, 0.85f, 1},
                                           {0.98f, 0.55f, 0.2f, 1}};
    // Seven colours are reused in turn, so kind 7 looks the same as kind 0.
    return colors[static_cast<int>(kind) % 7];
}

// The tray on the booted framework: the object-template factory, recorded haptics, a field
// camera tilted 65° looking at the origin, and the engine's flat camera at the origin with the
// same view size, so pictures show what the field camera sees.
class TRMTrayTest : public parlor::test::FrameworkServicesTest {
protected:
    // Services are added before Boot, and the camera and the templates are registered before any
    // test can make a tray.
    void SetUp() override {
        AddService<PrefabFactoryService>();
        haptics = &AddService<parlor::test::RecordingHaptics>();
        Boot();
        fieldCamera = std::make_shared<TRMFieldCamera>();
        fieldCamera->orthographicSize = 5;
        fieldCamera->position = fieldCamera->Forward() * -20.0f;
        ServiceLocator::Global().Register<TRMFieldCamera>(fieldCamera);
        TRMViewTemplates::Register(engine->Templates());
        engine::Scene& scene = engine->Scenes().ActiveScene();
        auto* camera = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
        // Both cameras need the same size: a test that changes one has to change the other, or
        // items are drawn away from where the field camera shows them.
        camera->SetOrthographicSize(fieldCamera->orthographicSize);
    }
    // Destroys the scene objects while the fixture's members are still alive, because the item
    // views hold a plain pointer to the field camera.
    void TearDown() override { engine.reset(); }

    // The tray placed and prepared, its platforms made.
    TRMTrayWidget& MakeTray(bool prepare = true) {
        engine::GameObject* root = engine->Templates().Instantiate(TRMViewTemplates::Tray, nullptr);
        tray = root->GetComponent<TRMTrayWidget>();
        tray->InitAbstract(Context());
        tray->Setup(nullptr);
        // With `prepare` false the caller gets a tray that is set up but has no finished Prepare
        // behind it, and can run that step itself.
        if (prepare) {
            engine::Task<void> prepared = tray->Prepare();
            Tick();
            EXPECT_TRUE(prepared.IsCompleted());
        }
        return *tray;
    }
    // An item of `kind` lying on the field at `position`.
    HarnessItem& MakeItem(char kind, engine::Vector3 position = {}) {
        engine::GameObject* object = engine->Scenes().ActiveScene().CreateObject(std::string("Item") + kind);
        object->GetTransform().SetPosition(position);
        auto* item = object->AddComponent<HarnessItem>();
        // The letter is the kind's number counted from 'A', so 'D' becomes 3. Kinds turns it back
        // the same way.
        item->model = std::make_shared<GameItemModel>(static_cast<TRMGameItemType>(kind - 'A'), position);
        // The drawing sits on a child, so the item's own transform keeps its place in the 3D field
        // while the view shows the projected one.
        engine::GameObject* view = object->CreateChild("View");
        view->AddComponent<TRMProjectedView>()->camera = fieldCamera.get();
        auto* ball = view->AddComponent<engine::SpriteRenderer>();
        ball->SetSprite("circle");
        ball->SetSize({0.6f, 0.6f});
        ball->SetColor(KindColor(item->model->ItemType));
        items.emplace_back(item);
        models.push_back(item->model);
        return *item;
    }
    // Collects into the tray, merging the `merged` models.
    engine::Task<void> Collect(HarnessItem& item, std::vector<std::shared_ptr<GameItemModel>> merged = {},
                               std::function<void()> callback = {}) {
        // Needs MakeTray to have run, since `tray` is null before it. The list and the callback
        // are moved on to the tray.
        return tray->CollectItem(item, std::move(merged), std::move(callback));
    }
    // Spells the slots from first to last as letters: entries of kinds 1, 2 and 0 read "BCA".
    std::string Kinds() const {
        std::string kinds;
        for (const TRMTraySlotList::Entry& entry : tray->Slots().Entries()) kinds += static_cast<char>('A' + static_cast<int>(entry.kind));
        return kinds;
    }

    parlor::test::RecordingHaptics* haptics = nullptr;
    std::shared_ptr<TRMFieldCamera> fieldCamera;
    TRMTrayWidget* tray = nullptr;
    // Null once destroyed with their containers; their models stay.
    std::vector<engine::Ref<HarnessItem>> items;
    // Shared ownership keeps a model usable in a merge list or a check after its item is gone.
    std::vector<std::shared_ptr<GameItemModel>> models;
};

}  // namespace parlor::triplematch::test
