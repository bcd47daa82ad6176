#pragma once

#include "Services/SceneLifecycleService/RetentionPolicy.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace parlor {

// Placed in every scene the scene lifecycle service loads: it shows and hides the scene's
// content and says whether leaving the scene keeps it loaded. A freshly loaded scene shows nothing
// until it is shown: the gate hides its content as soon as it wakes.
class SceneGate : public engine::Component {
public:
    SceneGate() { _receivesUpdates = false; }

    // Set by the scene's builder.
    void SetContentRoot(engine::GameObject* contentRoot) { _contentRoot = contentRoot; }
    void SetRetentionPolicy(parlor::RetentionPolicy policy) { _retentionPolicy = policy; }

    parlor::RetentionPolicy RetentionPolicy() const { return _retentionPolicy; }
    // A content root is set and it is active.
    bool IsVisible() const;
    // Nothing when no content root is set.
    void Show();
    void Hide();

protected:
    void Awake() override { Hide(); }

private:
    engine::Ref<engine::GameObject> _contentRoot;
    parlor::RetentionPolicy _retentionPolicy = parlor::RetentionPolicy::Unload;
};

}  // namespace parlor
