#pragma once

// Heavy: includes nlohmann/json.hpp. Include it from .cpp files only.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

// The JSON form of a polymorphic record held as std::shared_ptr<const Base>: an object whose
// "$type" names the kind (each kind's static Kind) beside the kind's own fields, or null for
// none. Reading a kind not listed throws, so an unknown kind is never taken for another.
struct KindJson {
    template <class T>
    static void Write(const T& record, nlohmann::json& json) {
        json = FieldJson::Write(record);
        json["$type"] = T::Kind;
    }

    template <class Base, class... Kinds>
    static void Read(const nlohmann::json& json, std::shared_ptr<const Base>& record, const char* what) {
        if (json.is_null()) {
            record = nullptr;
            return;
        }
        if (!json.is_object()) throw FieldJson::Mismatch("an object", json);
        const auto type = json.find("$type");
        if (type == json.end() || !type->is_string())
            throw FieldJsonError("$type", std::string("a ") + what + " names its kind");
        const std::string& kind = type->get_ref<const std::string&>();
        if (!(ReadIf<Base, Kinds>(json, kind, record) || ...))
            throw FieldJsonError("$type", std::string("unknown ") + what + " kind '" + kind + "'");
    }

private:
    template <class Base, class T>
    static bool ReadIf(const nlohmann::json& json, const std::string& kind, std::shared_ptr<const Base>& record) {
        if (kind != T::Kind) return false;
        auto read = std::make_shared<T>();
        FieldJson::ReadFields(json, *read);
        record = std::move(read);
        return true;
    }
};

}  // namespace parlor
