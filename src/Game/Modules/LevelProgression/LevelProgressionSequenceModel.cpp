#include "Game/Modules/LevelProgression/LevelProgressionSequenceModel.h"

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

void LevelProgressionSequenceModel::OnAfterDeserialize() {
    if (CurrentLevelIndex >= 0) return;
    FieldJson::Note("CurrentLevelIndex", "negative; set to 0");
    CurrentLevelIndex = 0;
}

}  // namespace parlor
