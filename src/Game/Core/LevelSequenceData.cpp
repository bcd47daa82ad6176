#include "Game/Core/LevelSequenceData.h"

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

void to_json(nlohmann::json& json, const LevelSequenceData& sequence) { json = FieldJson::Write(sequence); }

void from_json(const nlohmann::json& json, LevelSequenceData& sequence) {
    LevelSequenceData read;
    FieldJson::ReadFields(json, read);
    read.FileName = sequence.FileName;
    sequence = std::move(read);
}

}  // namespace parlor
