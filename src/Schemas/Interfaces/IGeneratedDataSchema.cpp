#include "Schemas/Interfaces/IGeneratedDataSchema.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::map<std::string, std::string> IGeneratedDataSchema::GetStringDictionary(bool indent) const {
    std::map<std::string, std::string> fields;
    const nlohmann::json record = nlohmann::json::parse(ToJson());
    for (auto it = record.begin(); it != record.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& value = it.value();
        if (value.is_null())
            fields[key] = "";
        else if (value.is_string())
            fields[key] = value.get<std::string>();
        else if (value.is_structured())
            fields[key] = value.dump(indent ? 2 : -1);
        else
            fields[key] = value.dump();
    }
    return fields;
}

}  // namespace parlor
