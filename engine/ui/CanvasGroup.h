#pragma once

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

// Fades and gates a UI subtree: alpha multiplies down the hierarchy, interactable and
// blocksRaycasts are and-ed down it, until a group that ignores its parent groups.
// blocksRaycasts = false lets pointers through to what lies below; interactable = false still
// catches them but delivers no events.
class CanvasGroup : public Component {
public:
    CanvasGroup() { _receivesUpdates = false; }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
