#include "Game/Modules/PersonalEvents/AbstractPersonalEventCondition.h"

#include <string>

#include "Game/Modules/PersonalEvents/MinigameWinsCondition.h"
#include "Game/Modules/PersonalEvents/MultiPersonalEventCondition.h"
#include "Game/Modules/PersonalEvents/PersonalEventTotalLevelWinsCondition.h"
#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

namespace {

template <class T>
PersonalEventConditionPtr ReadKind(const nlohmann::json& json) {
    auto condition = std::make_shared<T>();
    FieldJson::ReadFields(json, *condition);
    return condition;
}

template <class T>
void WriteKind(const T& condition, nlohmann::json& json) {
    json = FieldJson::Write(condition);
    json["$type"] = T::Kind;
}

}  // namespace

void PersonalEventTotalLevelWinsCondition::ToJson(nlohmann::json& json) const { WriteKind(*this, json); }
void MinigameWinsCondition::ToJson(nlohmann::json& json) const { WriteKind(*this, json); }
void MultiPersonalEventCondition::ToJson(nlohmann::json& json) const { WriteKind(*this, json); }

void to_json(nlohmann::json& json, const PersonalEventConditionPtr& condition) {
    if (!condition) {
        json = nullptr;
        return;
    }
    condition->ToJson(json);
}

void from_json(const nlohmann::json& json, PersonalEventConditionPtr& condition) {
    if (json.is_null()) {
        condition = nullptr;
        return;
    }
    if (!json.is_object()) throw FieldJson::Mismatch("an object", json);
    const auto type = json.find("$type");
    if (type == json.end() || !type->is_string()) throw FieldJsonError("$type", "a condition names its kind");
    const std::string& kind = type->get_ref<const std::string&>();
    if (kind == PersonalEventTotalLevelWinsCondition::Kind)
        condition = ReadKind<PersonalEventTotalLevelWinsCondition>(json);
    else if (kind == MinigameWinsCondition::Kind)
        condition = ReadKind<MinigameWinsCondition>(json);
    else if (kind == MultiPersonalEventCondition::Kind)
        condition = ReadKind<MultiPersonalEventCondition>(json);
    else
        throw FieldJsonError("$type", "unknown condition kind '" + kind + "'");
}

}  // namespace parlor
