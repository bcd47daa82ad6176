#pragma once

#include <vector>

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleTemplates.h"
#include "Game/Minigames/LiquidSort/Bottle/IPourReceiver.h"
#include "Game/Minigames/LiquidSort/Bottle/LiquidController.h"
#include "Game/Minigames/LiquidSort/Bottle/WaveController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/world/MeshRenderer2D.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace parlor::liquidsort::test {

inline constexpr engine::Color kRed{0.9f, 0.2f, 0.2f, 1};
inline constexpr engine::Color kBlue{0.2f, 0.4f, 0.9f, 1};
inline constexpr engine::Color kGreen{0.2f, 0.8f, 0.3f, 1};
inline constexpr engine::Color kYellow{0.95f, 0.85f, 0.2f, 1};
inline constexpr engine::Color kHidden{0.4f, 0.4f, 0.45f, 1};

// A receiver whose state the test sets.
struct FakeReceiver : IPourReceiver {
    bool active = false;
    int pending = 0;
    engine::Color incoming = engine::Color::Clear();
    bool HasActiveSessions() const override { return active; }
    int PendingFillUnits() const override { return pending; }
    engine::Color CurrentIncomingColor() const override { return incoming; }
};

// Bottles from the game's template, on an engine ticked at 1/60 s.
class BottleTest : public parlor::test::EngineTest {
protected:
    BottleTest() { BottleTemplates::Register(engine->Templates()); }

    // Made in its place, as a board makes it under a platform slot: it starts there at rest.
    BottleController& MakeBottle(engine::Vector3 at = {}, float degrees = 0) {
        engine::GameObject* slot = engine->Scenes().ActiveScene().CreateObject("Slot");
        slot->GetTransform().SetPosition(at);
        slot->GetTransform().SetRotation(degrees);
        return *engine->Templates().Instantiate(BottleTemplates::Bottle, slot)->GetComponent<BottleController>();
    }
    // Colours bottom first, each a unit.
    BottleController& MakeBottle(const std::vector<engine::Color>& units, engine::Vector3 at = {}, float degrees = 0) {
        BottleController& bottle = MakeBottle(at, degrees);
        for (engine::Color c : units) bottle.AddLiquid(c, false, 1);
        return bottle;
    }
};

}  // namespace parlor::liquidsort::test
