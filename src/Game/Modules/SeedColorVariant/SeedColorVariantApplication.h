#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantDataProvider.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantMapPairs.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantModel.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantPermutation.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantRules.h"
#include "Utilities/Guid.h"
#include "engine/core/Random.h"

namespace parlor {

// The part of applying a colour variant that every game shares: whether one applies, the
// permutation against the level's previous one, and the record kept in the save. The game
// recolours its own board with the mapping.
struct SeedColorVariantApplication {
    struct Level {
        MiniGameType Game = MiniGameType::TableSort;
        Guid LevelId;
        // 1-based.
        std::int32_t LevelNumber = 0;
        std::int32_t AttemptCount = 0;
        // Checked only by the games that serve several layouts per attempt.
        std::optional<std::int32_t> ServedLayoutCount;
    };
    struct Variant {
        SeedColorVariantPermutation::Permutation Mapping;
        std::string MapPairs;
    };

    // distinctColors: the level's colours, each once, in the game's order. None when the variant
    // is off for this level and attempt, or there are fewer than two colours.
    template <class T, class NameOf>
    static std::optional<Variant> Choose(const SeedColorVariantDataProvider& provider, const Level& level,
                                         std::span<const T> distinctColors, NameOf nameOf) {
        if (level.ServedLayoutCount && SeedColorVariantRules::IsSeedRotationActive(*level.ServedLayoutCount)) return std::nullopt;
        if (!provider.IsVariantActive(level.Game, level.LevelNumber, level.AttemptCount)) return std::nullopt;
        const SeedColorVariantModel* model = provider.Model();
        const SeedColorVariantPermutation::Permutation* previous =
            model && model->LastVariantLevelId.Value() == level.LevelId ? &model->LastVariantMapping : nullptr;
        // A fresh generator per variant, so variants do not repeat from run to run.
        SeedColorVariantPermutation::Rng rng(static_cast<std::uint32_t>(engine::Random::Range(0, INT_MAX)));
        auto mapping = SeedColorVariantPermutation::Generate(static_cast<std::int32_t>(distinctColors.size()), previous, rng);
        if (!mapping) return std::nullopt;
        Variant variant{std::move(*mapping), {}};
        variant.MapPairs = SeedColorVariantMapPairs::Build(distinctColors, std::span<const std::int32_t>(variant.Mapping), nameOf);
        return variant;
    }

    static void Record(SeedColorVariantModel& model, const Level& level, const Variant& variant) {
        model.LastVariantMapping = variant.Mapping;
        model.LastVariantLevelId = SerializableGuid(level.LevelId);
        model.LastVariantAttemptNumber = level.AttemptCount;
        model.LastVariantMapPairs = variant.MapPairs;
    }
};

}  // namespace parlor
