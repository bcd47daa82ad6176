#pragma once

#include <optional>
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor::liquidsort {

class BottleController;

// A development tool: tap a bottle to select it and another to pour into it, as many pours at once
// as the receivers take. Taps reach bottles through their 2D colliders under the main camera.
class PrototypePourManager : public engine::Component {
public:
    BottleController* SelectedBottle() const { return _selectedBottle.Get(); }
    BottleController* CurrentDestination() const { return _currentDestination.Get(); }
    int ActivePourCount() const { return _activePourCount; }
    bool HasActivePours() const { return !_pouringBottles.empty(); }

    // What a tap on this bottle (none: on nothing) does.
    void OnBottleTapped(BottleController* bottle);
    // Units `source` may pour into `destination` now: 0 for an empty source, else the receiver's count.
    static int GetPourCount(const BottleController& source, const BottleController& destination);
    static bool CanPour(const BottleController& source, const BottleController& destination);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    void Deselect();
    void TryPour(BottleController& source, BottleController& destination);
    BottleController* BottleAt(engine::Vector2 screen) const;

    engine::Ref<BottleController> _selectedBottle;
    engine::Ref<BottleController> _currentDestination;
    int _activePourCount = 0;
    std::set<BottleController*> _pouringBottles;
    std::optional<engine::Vector2> _pendingTap;
    engine::Connection _pressed;
};

}  // namespace parlor::liquidsort
