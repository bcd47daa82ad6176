#pragma once

namespace parlor {

// A scene service told around the replacement of the board view (replay, next level); the game
// manager calls every registered one in registration order.
class IViewDependant {
public:
    virtual ~IViewDependant() = default;
    virtual void BeforeViewChanged() = 0;
    virtual void OnViewChanged() = 0;
};

}  // namespace parlor
