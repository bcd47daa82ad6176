/*
 * Leaves the save's JSON to FieldJson, which works from the key list in Fields: a member not named
 * there is neither written nor read.
 */
#include "Game/Containers/GameMetaModelContainer.h"

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

void GameMetaModelContainer::ToJson(nlohmann::json& json) const { json = FieldJson::Write(*this); }

void GameMetaModelContainer::FromJson(const nlohmann::json& json) { FieldJson::ReadFields(json, *this); }

// Hands the faults back as plain texts, in the reader's order.
std::vector<std::string> GameMetaModelContainer::FromJsonKeepingSound(const nlohmann::json& json) {
    std::vector<std::string> faults;
    for (const FieldJsonError& error : FieldJson::ReadFieldsKeepingSound(json, *this)) faults.emplace_back(error.what());
    return faults;
}

}  // namespace parlor
