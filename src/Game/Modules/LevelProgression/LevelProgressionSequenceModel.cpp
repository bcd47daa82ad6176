/*
 * Repairs one progression after loading: a negative level index, attempt count or star count
 * becomes 0 and is noted, while LastPlayedTimestamp stays as read.
 */
#include "Game/Modules/LevelProgression/LevelProgressionSequenceModel.h"

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

void LevelProgressionSequenceModel::OnAfterDeserialize() {
    auto notNegative = [](std::int32_t& value, const char* field) {
        if (value >= 0) return;
        FieldJson::Note(field, "negative; set to 0");
        value = 0;
    };
    notNegative(CurrentLevelIndex, "CurrentLevelIndex");
    notNegative(AttemptCount, "AttemptCount");
    notNegative(GainedStars, "GainedStars");
}

}  // namespace parlor
