#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/BuildDrawList.h"

namespace engine::test {

// An engine with one root canvas over a window; Draw builds the frame's draw list headless.
struct UiTestScene {
    explicit UiTestScene(Vector2 window = {1080, 1920}, bool scaler = false) : window(window) {
        canvasObject = scene.CreateObject("Canvas");
        if (scaler) canvasObject->AddComponent<CanvasScaler>();
        canvas = canvasObject->AddComponent<Canvas>();
        canvas->SetScreenSize(window);
    }

    // A child rectangle; anchors, pivot, anchored position and size delta as given.
    GameObject* Rect(GameObject* parent, std::string name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
                     Vector2 sizeDelta) {
        GameObject* o = parent->CreateChild(std::move(name));
        RectTransform* rt = o->EnsureRectTransform();
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(sizeDelta);
        return o;
    }
    // A centred rectangle of `size` at `position` from the parent's centre.
    GameObject* Box(GameObject* parent, std::string name, Vector2 position, Vector2 size) {
        return Rect(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }

    const DrawList& Draw() {
        BuildDrawList(engine, list, static_cast<int>(window.x), static_cast<int>(window.y));
        return list;
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Tick(1.0f / 60);
    }

    Vector2 window;
    Engine engine;
    Scene& scene = engine.Scenes().ActiveScene();
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    DrawList list;
};

}  // namespace engine::test
