#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace parlor {

// The win pop-up's parts are optional in its template: each change to one is skipped where the
// part is missing. Shared by the view and its sequence.
struct LevelWinPopUpParts {
    static void SetActive(engine::GameObject* object, bool active) {
        if (object) object->SetActive(active);
    }
    template <class T>
    static void SetActive(T* component, bool active) {
        if (component) component->GetGameObject().SetActive(active);
    }
    static void SetScale(engine::Component* component, float scale) {
        if (component) component->GetTransform().SetLocalScale({scale, scale, scale});
    }
    static void SetScale(engine::GameObject* object, float scale) {
        if (object) object->GetTransform().SetLocalScale({scale, scale, scale});
    }
    static void SetText(engine::Text* text, const std::string& value) {
        if (text) text->SetText(value);
    }
};

}  // namespace parlor
