#pragma once

#include <optional>

#include "Game/Core/Tutorial/Steps/AbstractTutorialStep.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Vantor/VTPrefabReference.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace parlor {

// Shows a ready-made piece of interface over the tutorial's container until the step is
// disposed. Done at once; the template is loaded while the step is prepared.
class ShowPrefabUiStep final : public AbstractTutorialStep {
public:
    static constexpr const char* Type = "ShowPrefabUiStep";

    void Setup(ContextBase& context, TutorialView& view) override;
    engine::Task<void> DoStep() override;

    VTPrefabReference<> _uiPrefab;

    template <class V>
    void Fields(V& v) {
        StepFields(v);
        v("_uiPrefab", _uiPrefab);
    }

protected:
    engine::Task<void> PrepareStepInternal() override;
    void DisposeInternal() override;

private:
    engine::Ref<TutorialView> _view;
    std::optional<Prefab<>> _template;
    engine::Ref<engine::GameObject> _instance;
};

}  // namespace parlor
