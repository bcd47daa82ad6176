#pragma once

namespace parlor {

// What a targeted booster carries besides itself (the picked item, ...); each booster derives its
// own record.
class BoosterAdditionalDataBase {
public:
    virtual ~BoosterAdditionalDataBase() = default;
};

}  // namespace parlor
