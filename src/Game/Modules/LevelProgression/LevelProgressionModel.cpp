#include "Game/Modules/LevelProgression/LevelProgressionModel.h"

#include <stdexcept>
#include <string>

namespace parlor {

void LevelProgressionModel::RemoveLevelSequenceModel(std::size_t index) {
    if (index >= _levelSequenceModels.size())
        throw std::out_of_range("RemoveLevelSequenceModel: index " + std::to_string(index) + " is outside the list");
    _levelSequenceModels.erase(_levelSequenceModels.begin() + static_cast<std::ptrdiff_t>(index));
}

LevelProgressionSequenceModel* LevelProgressionModel::Find(MiniGameType type) {
    for (auto& model : _levelSequenceModels)
        if (model.MiniGameType == type) return &model;
    return nullptr;
}

const LevelProgressionSequenceModel* LevelProgressionModel::Find(MiniGameType type) const {
    return const_cast<LevelProgressionModel*>(this)->Find(type);
}

}  // namespace parlor
