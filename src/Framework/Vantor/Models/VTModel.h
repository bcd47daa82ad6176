#pragma once

namespace parlor {

// Base of the model records inside a model container. Each model declares its saved fields once,
// as a Fields(visitor) member template, and its container writes and reads it through them.
class VTModel {
public:
    virtual ~VTModel() = default;

protected:
    VTModel() = default;
    VTModel(const VTModel&) = default;
    VTModel& operator=(const VTModel&) = default;
};

}  // namespace parlor
