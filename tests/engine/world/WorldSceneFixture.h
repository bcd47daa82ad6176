/*
 * Gives the world tests a ready engine and camera, a way to add sprites, and a Draw call that
 * turns the scene into a list.
 */
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/world/BuildDrawList.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace engine::worldtest {

// A 1080 x 1920 window over a camera of size 5 at the origin: 192 pixels per world unit.
struct WorldScene {
    // The body runs after the members below are initialised, so the scene is already usable. The
    // camera is therefore the first object the fixture adds.
    WorldScene() {
        auto* camera = scene.CreateObject("Camera")->AddComponent<Camera>();
        camera->SetBackgroundColor({0, 0, 1, 1});
    }
    SpriteRenderer* Sprite(const std::string& key, int layer = 0, int order = 0, Vector3 position = {}) {
        GameObject* o = scene.CreateObject(key);
        o->GetTransform().SetLocalPosition(position);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetSprite(key);
        s->SetSortingLayer(layer);
        s->SetOrderInLayer(order);
        return s;
    }
    // Returns the shared list, so a later Draw changes what an earlier result refers to; copy an
    // item to keep it.
    const DrawList& Draw() {
        BuildDrawList(engine, list, 1080, 1920);
        return list;
    }
    Engine engine;
    // Refers into the engine above and must stay declared after it.
    Scene& scene = engine.Scenes().ActiveScene();
    DrawList list;
};

}  // namespace engine::worldtest
