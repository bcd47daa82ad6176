#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace parlor {

// Keeps an object of a template shown exactly while an animator is in one state: the look a
// state gives, for templates built in code.
class AnimatorStateVisibility : public engine::Component {
public:
    void Set(engine::Animator* animator, std::string state, engine::GameObject* target);

protected:
    void LateUpdate(float dt) override;

private:
    engine::Ref<engine::Animator> _animator;
    std::string _state;
    engine::Ref<engine::GameObject> _target;
};

}  // namespace parlor
