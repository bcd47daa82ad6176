#pragma once

#include <map>
#include <memory>
#include <string>

namespace parlor {

// A typed analytics record: its event name, its JSON form with snake_case keys and a schema
// version, and that form flattened into text fields for back ends that take only strings.
class IGeneratedDataSchema {
public:
    virtual ~IGeneratedDataSchema() = default;

    // Compact JSON text, keys in ordinal order.
    virtual std::string ToJson() const = 0;
    virtual std::string GetName() const = 0;
    // One entry per top-level key: null as "", a string as it is (a time stamp keeps the UTC
    // text the record wrote), a number without a fraction when integral, anything else as its
    // JSON text (indented by two spaces per level when `indent` is set). Fails like ToJson.
    virtual std::map<std::string, std::string> GetStringDictionary(bool indent = false) const;
    // A copy that outlives this record (a report waits for the main-thread queue). By default a
    // frozen one: this record's name and JSON text, or the failure of its ToJson, now.
    virtual std::unique_ptr<IGeneratedDataSchema> Clone() const;
};

}  // namespace parlor
