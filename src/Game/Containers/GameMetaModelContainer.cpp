#include "Game/Containers/GameMetaModelContainer.h"

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

void GameMetaModelContainer::ToJson(nlohmann::json& json) const { json = FieldJson::Write(*this); }

void GameMetaModelContainer::FromJson(const nlohmann::json& json) { FieldJson::ReadFields(json, *this); }

}  // namespace parlor
