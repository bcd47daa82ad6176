/*
 * Looks up, removes and repairs the per-game progressions that the model holds in one vector. Find
 * returns a pointer into that vector, so adding or removing an entry can leave it dangling. The
 * repair after loading rebuilds the whole vector, so no such pointer may be held across it either.
 */
#include "Game/Modules/LevelProgression/LevelProgressionModel.h"

#include "Utilities/Serialization/FieldJson.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace parlor {

void LevelProgressionModel::RemoveLevelSequenceModel(std::size_t index) {
    if (index >= _levelSequenceModels.size())
        throw std::out_of_range("RemoveLevelSequenceModel: index " + std::to_string(index) + " is outside the list");
    // Later entries move down by one, so a caller removing several by index should go from the
    // back.
    _levelSequenceModels.erase(_levelSequenceModels.begin() + static_cast<std::ptrdiff_t>(index));
}

void LevelProgressionModel::OnAfterDeserialize() {
    auto notNegative = [](std::int32_t& value, const char* field) {
        if (value >= 0) return;
        FieldJson::Note(field, "negative; set to 0");
        value = 0;
    };
    notNegative(TotalLevelStarsEarned, "TotalLevelStarsEarned");
    notNegative(BeyondContentStarCount, "BeyondContentStarCount");
    notNegative(SelectedInitialGameOptionIndex, "SelectedInitialGameOptionIndex");
    notNegative(TotalLevelsWon, "TotalLevelsWon");
    notNegative(FirstTryWins, "FirstTryWins");
    notNegative(UncollectedMainMenuStars, "UncollectedMainMenuStars");
    // Entries still keyed by a sequence name all carry the default type until migrated.
    std::vector<LevelProgressionSequenceModel> kept;
    kept.reserve(_levelSequenceModels.size());
    for (std::size_t i = 0; i < _levelSequenceModels.size(); ++i) {
        LevelProgressionSequenceModel& model = _levelSequenceModels[i];
        // Both entries need an empty SequenceName to count as duplicates, so old entries that
        // share the default type all survive for migration. With migrated entries for games A, B,
        // A, the third is dropped and noted as LevelSequenceModels[2].
        const bool duplicate = model.SequenceName.empty() && std::any_of(kept.begin(), kept.end(), [&](const auto& other) {
                                   return other.SequenceName.empty() && other.MiniGameType == model.MiniGameType;
                               });
        if (duplicate) {
            FieldJson::Note("LevelSequenceModels[" + std::to_string(i) + "]", "a second entry for one mini-game; dropped it");
            continue;
        }
        kept.push_back(std::move(model));
    }
    _levelSequenceModels = std::move(kept);
}

LevelProgressionSequenceModel* LevelProgressionModel::Find(MiniGameType type) {
    for (auto& model : _levelSequenceModels)
        if (model.MiniGameType == type) return &model;
    return nullptr;
}

const LevelProgressionSequenceModel* LevelProgressionModel::Find(MiniGameType type) const {
    // The non-const overload only reads, and the result becomes const again on return.
    return const_cast<LevelProgressionModel*>(this)->Find(type);
}

}  // namespace parlor
