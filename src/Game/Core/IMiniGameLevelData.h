#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Core/MiniGameType.h"
#include "Game/Core/Tutorial/TutorialStep.h"
#include "Utilities/Guid.h"

namespace parlor {

// One level of a mini-game, as read from its level file.
class IMiniGameLevelData {
public:
    virtual ~IMiniGameLevelData() = default;

    virtual const std::string& LevelName() const = 0;
    virtual void SetLevelName(std::string name) = 0;
    // The all-zero GUID when the file gives none.
    virtual Guid LevelGuid() const = 0;
    virtual void SetLevelGuid(const Guid& guid) = 0;
    virtual MiniGameType Minigame() const = 0;
    // The level's own scripted tutorial; none when the level has none.
    virtual const std::optional<std::vector<TutorialStep>>& TutorialSteps() const = 0;
    virtual bool HasTutorial() const = 0;
    // The level this file is a layout variant of; the all-zero GUID for a level that is none.
    virtual Guid LayoutParentGuid() const = 0;
    virtual void SetLayoutParentGuid(const Guid& guid) = 0;
    // The layout variants of this level, in baked order; a new list on every call.
    virtual std::vector<Guid> BakedLayoutUuids() const = 0;
    virtual int Seed() const = 0;
    virtual void SetSeed(int seed) = 0;
    virtual void AddBakedLayoutUuid(const Guid& guid) = 0;
    // Also stops serving it. Whether it was baked.
    virtual bool RemoveBakedLayoutUuid(const Guid& guid) = 0;
    virtual void ClearBakedLayoutUuids() = 0;
    // The layout variants the level serves, in baked order (see AbstractMiniGameLevelData).
    virtual std::vector<Guid> ServedLayoutUuids() const = 0;
    virtual bool IsBakedLayoutEnabled(const Guid& guid) const = 0;
    virtual void SetBakedLayoutEnabled(const Guid& guid, bool enabled) = 0;
    // How many layouts the level serves; set by the level reader, not read from JSON.
    virtual int ServedLayoutCount() const = 0;
    virtual void SetServedLayoutCount(int count) = 0;
};

}  // namespace parlor
