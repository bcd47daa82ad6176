#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor::test {

// A typed record, or a metadata block, whose name and JSON are given; an empty JSON text makes
// ToJson throw (as a record that fails its checks does).
class FixedJsonRecord final : public IGeneratedDataSchema {
public:
    FixedJsonRecord(std::string name, std::string json, std::string failure = "level_number out of range")
        : _name(std::move(name)), _json(std::move(json)), _failure(std::move(failure)) {}
    std::string ToJson() const override {
        if (_json.empty()) throw std::runtime_error(_failure);
        return _json;
    }
    std::string GetName() const override { return _name; }

private:
    std::string _name;
    std::string _json;
    std::string _failure;
};

}  // namespace parlor::test
