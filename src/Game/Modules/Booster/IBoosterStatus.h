#pragma once

#include <memory>
#include <set>

namespace parlor {

class IGameItemModel;

// A command status that may need booster parameters: a targeted booster's check without a
// target lists the eligible targets and asks for one.
class IBoosterStatus {
public:
    using GameItemSet = std::set<std::shared_ptr<const IGameItemModel>>;

    virtual ~IBoosterStatus() = default;
    virtual const GameItemSet& GetGameItemModels() const = 0;
    virtual void SetGameItemModels(GameItemSet items) = 0;
    virtual bool GetRequiresBoosterParameters() const = 0;
    virtual void SetRequiresBoosterParameters(bool value) = 0;
};

// The usual implementation: the fields themselves.
struct BoosterStatusFields : IBoosterStatus {
    GameItemSet GameItemModels;
    bool RequiresBoosterParameters = false;

    const GameItemSet& GetGameItemModels() const override { return GameItemModels; }
    void SetGameItemModels(GameItemSet items) override { GameItemModels = std::move(items); }
    bool GetRequiresBoosterParameters() const override { return RequiresBoosterParameters; }
    void SetRequiresBoosterParameters(bool value) override { RequiresBoosterParameters = value; }
};

}  // namespace parlor
