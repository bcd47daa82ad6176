/*
 * Converts a sequence entry to and from JSON field by field and rejects uuid texts that do not
 * parse.
 */
#include "Game/Core/LevelSequenceEntry.h"

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

void LevelSequenceEntry::OnAfterDeserialize() const {
    // An empty text passes because Id() answers Guid::Empty for it.
    if (!_uuid.empty() && !Guid::TryParse(_uuid)) throw FieldJsonError("uuid", "'" + _uuid + "' is not a GUID");
}

void to_json(nlohmann::json& json, const LevelSequenceEntry& entry) { json = FieldJson::Write(entry); }

void from_json(const nlohmann::json& json, LevelSequenceEntry& entry) { FieldJson::Read(json, entry); }

}  // namespace parlor
