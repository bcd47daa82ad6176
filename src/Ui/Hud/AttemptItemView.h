#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
}

namespace parlor {

// One attempt icon: a placeholder always shown, and a "used" mark that pops in when the attempt
// is lost.
class AttemptItemView : public engine::Component {
public:
    AttemptItemView() { _receivesUpdates = false; }

    // Template set-up.
    void SetParts(engine::GameObject* placeholder, engine::GameObject* item);

    // Stops a running pop and hides the mark.
    void Reset();
    // Pops the mark in (0 → 1.2 → 1, 1/6 s each); nothing while a pop runs.
    void AnimateUsed();
    bool IsAnimating() const { return _anim.IsActive(); }
    engine::GameObject* Item() const { return _item.Get(); }

private:
    engine::Ref<engine::GameObject> _placeholder;
    engine::Ref<engine::GameObject> _item;
    engine::Sequence _anim;
};

}  // namespace parlor
