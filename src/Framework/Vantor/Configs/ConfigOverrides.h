#pragma once

// Heavy: includes nlohmann/json.hpp. Include it from .cpp files only.

#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Framework/Vantor/Configs/ConfigDeltaHelper.h"
#include "Utilities/Serialization/FieldJson.h"
#include "Vantor/AbstractVTAssetReference.h"
#include "Vantor/VTSpriteReference.h"

namespace parlor {

// Applies one remote override element to a config through the fields its class itself declares
// (T::Fields, so fields of base config classes are not covered). Per field kind:
//   bool, numbers, text        the member's own JSON token (a JSON boolean, number or string)
//   asset references           a new reference from the member's GUID text (general parser);
//                              a sprite reference also loses its sub-object name
//   lists                      a delta (ConfigDeltaHelper); a non-array member changes nothing
// Other kinds (enumerations, records, optionals, maps) are not covered. Members name fields
// exactly (case-sensitive); others, "$id" among them, are ignored.
class ConfigOverrides {
public:
    // The element is applied to a copy that replaces `config` only when every member applied,
    // so a bad element leaves the config as it was. Throws FieldJsonError naming the field.
    template <class T>
    static void Apply(T& config, const nlohmann::json& element) {
        if (!element.is_object()) throw FieldJson::Mismatch("an object", element);
        T patched = config;
        Visitor visitor{element};
        patched.Fields(visitor);
        config = std::move(patched);
    }

private:
    struct Visitor {
        const nlohmann::json& element;

        template <class F>
        void operator()(std::string_view name, F& field) {
            const auto it = element.find(name);
            if (it == element.end()) return;
            try {
                Override(*it, field);
            } catch (const FieldJsonError& e) {
                throw e.Within(std::string(name));
            } catch (const std::exception& e) {
                throw FieldJsonError(std::string(name), e.what());
            }
        }
    };

    template <class F>
    static void Override(const nlohmann::json& member, F& field) {
        if constexpr (std::is_arithmetic_v<F> || std::is_same_v<F, std::string>) {
            FieldJson::Read(member, field);
        } else if constexpr (std::is_same_v<F, VTSpriteReference>) {
            field = VTSpriteReference(GuidText(member));
        } else if constexpr (std::is_base_of_v<AbstractVTAssetReference, F>) {
            field = F(GuidText(member));
        } else if constexpr (detail::IsVector<F>) {
            field = ConfigDeltaHelper::ApplyListDelta(field, member);
        }
        // Anything else is not overridable.
    }

    static SerializableGuid GuidText(const nlohmann::json& member) {
        if (!member.is_string()) throw FieldJson::Mismatch("GUID text", member);
        return SerializableGuid(member.get_ref<const std::string&>());
    }
};

}  // namespace parlor
