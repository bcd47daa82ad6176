#pragma once

#include "Framework/Vantor/Models/VTModelContainer.h"
#include "Game/Core/ILevelModel.h"

namespace parlor {

class IMiniGameLevelData;

// Base of the state of one mini-game level; it is also the level model of the game manager.
// Level containers live only in memory: the level's commands set and destroy them, and the save
// skips them.
class AbstractMinigameModelContainer : public VTModelContainer, public ILevelModel {
public:
    bool IsPersistent() const override { return false; }
    // std::logic_error: a level container is never stored.
    void ToJson(nlohmann::json& json) const override;
    void FromJson(const nlohmann::json& json) override;

    bool IsLevelSolved() const override { return _isLevelSolved; }
    virtual void SetIsLevelSolved(bool solved) { _isLevelSolved = solved; }
    // Out of attempts or of time.
    bool IsLevelFailed() const override { return _isLevelFailed; }
    virtual void SetIsLevelFailed(bool failed) { _isLevelFailed = failed; }
    // Neither solved nor failed.
    bool CanPlay() const override { return !IsLevelSolved() && !IsLevelFailed(); }

    // The level this container plays.
    virtual const IMiniGameLevelData* LevelDataInterface() const = 0;

protected:
    AbstractMinigameModelContainer() = default;

private:
    bool _isLevelSolved = false;
    bool _isLevelFailed = false;
};

}  // namespace parlor
