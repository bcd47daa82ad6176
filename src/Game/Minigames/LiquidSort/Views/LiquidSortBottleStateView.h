#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace parlor::liquidsort {

class LiquidSortStopperWidget;

// What the bottle's animator states look like: "Filled" puts the cork in at its "cork" event and
// leaving it takes the cork out; "Shuffle" and "Shatter" shake the glass.
class LiquidSortBottleStateView : public engine::Component {
public:
    static constexpr const char* CorkEvent = "cork";

    LiquidSortBottleStateView() { _receivesUpdates = false; }

    // Set by the object template.
    engine::Ref<engine::Animator> animator;
    engine::Ref<LiquidSortStopperWidget> stopper;
    engine::Ref<engine::Transform> visual;  // what the shakes turn

protected:
    void Awake() override;

private:
    void OnStateEntered(const std::string& state);
    void OnEvent(const std::string& name);
    void Shake(float degrees, int swings, float seconds);

    engine::Connection _stateEntered;
    engine::Connection _event;
};

}  // namespace parlor::liquidsort
