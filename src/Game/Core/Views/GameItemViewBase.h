#pragma once

#include "Game/Core/Views/LayeredView.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace parlor {

class IHapticsService;

// Base of the board item views of the older games: an animator and the haptics service.
class GameItemViewBase : public LayeredView {
public:
    virtual void SetServices(IHapticsService& hapticsService) { _hapticsService = &hapticsService; }

    void SetAnimator(engine::Animator* animator);
    engine::Animator* Animator() const;

protected:
    engine::Ref<engine::Animator> _animator;
    IHapticsService* _hapticsService = nullptr;
};

}  // namespace parlor
