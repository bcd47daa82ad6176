#pragma once

namespace parlor {

// One goal of a level that has goals: what is still to collect of it.
class ILevelObjectiveModel {
public:
    virtual ~ILevelObjectiveModel() = default;
    virtual int AmountLeft() const = 0;
};

}  // namespace parlor
