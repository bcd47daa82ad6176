#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Framework/Vantor/DataProviders/VTDataProvider.h"
#include "Game/Core/MiniGameType.h"
#include "Utilities/Guid.h"

namespace parlor {

class GameMetaModelContainer;
class SeedColorVariantConfig;
class SeedColorVariantModel;
struct MiniGameSeedColorVariant;

// Whether a level's colours vary on this attempt, and which variant was applied last.
class SeedColorVariantDataProvider : public VTDataProvider {
public:
    void UpdateContainers() override;

    SeedColorVariantConfig* GetConfig() const;
    const SeedColorVariantModel* Model() const;
    // currentLevel is 1-based (the progression's level index + 1); attemptCount counts the
    // running attempt, 1 on the first.
    bool IsVariantActive(MiniGameType miniGameType, std::int32_t currentLevel, std::int32_t attemptCount) const;
    // The first entry of that game; null when none.
    static const MiniGameSeedColorVariant* GetEntry(const SeedColorVariantConfig* config, MiniGameType miniGameType);
    // The stored map text when the stored variant is of that level and attempt.
    std::optional<std::string> TryGetAppliedColorVariant(const Guid& levelId, std::int32_t attemptNumber) const;

private:
    std::shared_ptr<GameMetaModelContainer> _gameMetaModelContainer;
};

}  // namespace parlor
