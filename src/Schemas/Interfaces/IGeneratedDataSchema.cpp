/*
 * Gives a record two derived forms: a flat map of strings and a detached copy. Both go through the
 * virtual ToJson, the map by parsing its text again and the copy by storing it, so a record type
 * has to supply only its name and JSON. The frozen copy is itself a record and flattens through
 * the same code.
 */
#include "Schemas/Interfaces/IGeneratedDataSchema.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <exception>

namespace parlor {
namespace {

// Invariant text; an integral value without a fraction (3.0 gives "3").
std::string NumberField(double value) {
    char buffer[32];
    // Below 1e15 the cast to long long is exact and prints plain digits; otherwise the double's
    // shortest text is used, so 1e15 gives "1e+15" and 2.5 gives "2.5".
    const auto result = std::trunc(value) == value && std::fabs(value) < 1e15
                            ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value))
                            : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A record's name and JSON text taken once; ToJson fails as the record's did.
class FrozenSchemaRecord final : public IGeneratedDataSchema {
public:
    explicit FrozenSchemaRecord(const IGeneratedDataSchema& record) : _name(record.GetName()) {
        try {
            _json = record.ToJson();
        } catch (...) {
            // Kept rather than thrown, so the copy is still made and the error appears when its
            // ToJson is called.
            _failure = std::current_exception();
        }
    }
    std::string ToJson() const override {
        if (_failure) std::rethrow_exception(_failure);
        return _json;
    }
    std::string GetName() const override { return _name; }
    // Here *this has the derived type, so the copy constructor carries over the stored text or
    // failure instead of freezing again.
    std::unique_ptr<IGeneratedDataSchema> Clone() const override { return std::make_unique<FrozenSchemaRecord>(*this); }

private:
    std::string _name;
    std::string _json;
    std::exception_ptr _failure;
};

}  // namespace

std::unique_ptr<IGeneratedDataSchema> IGeneratedDataSchema::Clone() const { return std::make_unique<FrozenSchemaRecord>(*this); }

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
        else if (value.is_number_float())
            fields[key] = NumberField(value.get<double>());
        else
            fields[key] = value.dump();
    }
    return fields;
}

}  // namespace parlor
