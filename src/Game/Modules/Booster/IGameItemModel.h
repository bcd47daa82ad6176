#pragma once

namespace parlor {

// A level item a booster can target (a bottle, a cat, a block, an arrow).
class IGameItemModel {
public:
    virtual ~IGameItemModel() = default;
};

}  // namespace parlor
