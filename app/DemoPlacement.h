#pragma once

#include "DemoWidgets.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor::app {

// Makes a widget through the object-template factory under `parent`, sets it up and puts it at
// `position` of that parent (the 1080 x 1920 reference canvas, or a box on it).
template <class T, class Setup>
void Place(IPrefabFactoryService& factory, engine::GameObject& parent, const char* templateKey, engine::Vector2 position, Setup setup) {
    factory
        .InstantiateSetupAsync<T>(Prefab<T>{templateKey}, parent.GetTransform().Position(), &parent,
                                  [position, setup](T& widget) {
                                      widget.GetGameObject().EnsureRectTransform()->SetAnchoredPosition(position);
                                      setup(widget);
                                  })
        .Forget();
}

template <class T>
void Place(IPrefabFactoryService& factory, engine::GameObject& parent, const char* templateKey, engine::Vector2 position) {
    Place<T>(factory, parent, templateKey, position, [](T& widget) { widget.Setup(); });
}

// A line saying what the widgets above it are.
inline void Caption(engine::GameObject& parent, const char* text, engine::Vector2 position) {
    engine::Text* label = Label(&parent, "Caption", text, 30, position, {1000, 40}, false);
    label->SetColor({0.25f, 0.2f, 0.35f, 1});
}

}  // namespace parlor::app
