/*
 * Converts flag data to JSON and back, keeping "no list" apart from "an empty list" both ways.
 * Input of the wrong shape throws instead of reading as no flags.
 */
#include "Services/RemoteConfigService/RemoteConfigsData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace parlor {

void to_json(nlohmann::json& json, const RemoteConfigsData& data) {
    json = nlohmann::json::object();
    if (!data.ApiFlagList) {
        json["ApiFlagList"] = nullptr;
        return;
    }
    json["ApiFlagList"] = {{"$type", RemoteConfigsData::FlagListTypeName}, {"flags", *data.ApiFlagList}};
}

void from_json(const nlohmann::json& json, RemoteConfigsData& data) {
    // Reset first, so the early returns below leave no list behind from an earlier value.
    data = RemoteConfigsData{};
    if (!json.is_object()) throw std::invalid_argument("remote configs are not an object");
    // Copies stored before the list carried its type name hold the flags at the top.
    const nlohmann::json* list = &json;
    if (const auto wrapped = json.find("ApiFlagList"); wrapped != json.end()) {
        if (wrapped->is_null()) return;
        list = &*wrapped;
    }
    if (!list->is_object()) throw std::invalid_argument("the flag list is not an object");
    const auto flags = list->find("flags");
    // A list without "flags" reads as no list, while {"flags": []} reads as an empty one.
    if (flags == list->end() || flags->is_null()) return;
    data.ApiFlagList = flags->get<std::vector<RemoteConfigFlag>>();
}

}  // namespace parlor
