#pragma once

#include <stdexcept>
#include <string>

#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Components/UiButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace parlor::test {

// The framework popups of the booted game, in the boot scene's popup layer.
struct FrameworkPopupProbe {
    // `bootObject`: any object of the boot scene.
    static engine::GameObject& PopupLayer(const engine::GameObject& bootObject) {
        engine::GameObject* popups = bootObject.GetScene().Find("UI/Popups");
        if (!popups) throw std::logic_error("The boot scene has no popup layer");
        return *popups;
    }
    // The popup of that class open (or opening); null when none.
    template <class TPopup>
    static TPopup* Open(const engine::GameObject& bootObject) {
        for (TPopup* popup : PopupLayer(bootObject).GetComponentsInChildren<TPopup>(true))
            if (!popup->IsClosed()) return popup;
        return nullptr;
    }
    // The button with this automation id under `object`; null when there is none.
    static UiButton* ButtonWithId(engine::GameObject& object, const std::string& automationId) {
        for (auto* id : object.GetComponentsInChildren<AutomatedInteractionId>(true))
            if (id->Id().Id == automationId)
                if (auto* button = id->GetGameObject().GetComponent<UiButton>()) return button;
        return nullptr;
    }
};

}  // namespace parlor::test
