/*
 * Parses a record once and hands out light views into it. The JSON tree is held by a shared
 * pointer, which Get and AsList pass on with the address of an inner value, so a sub-view stays
 * valid after its parent is gone. The tree is not changed after parsing, which keeps those
 * addresses stable. The typed As methods check the kind first and throw on a mismatch.
 */
#include "Schemas/Runtime/RecordReader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "Schemas/Runtime/RecordError.h"

namespace parlor::schemas {

struct RecordReader::Document {
    nlohmann::json json;
};

namespace {

[[noreturn]] void WrongKind(std::string_view path, std::string_view expected) {
    throw RecordError("Field '" + std::string(path) + "' must hold " + std::string(expected));
}

// The header stores the node as void* to stay free of the JSON library; the cast holds because
// only addresses of json values are ever passed to the constructor.
const nlohmann::json& Node(const void* node) { return *static_cast<const nlohmann::json*>(node); }

}  // namespace

RecordReader::RecordReader(std::shared_ptr<const Document> document, const void* node)
    : _document(std::move(document)), _node(node) {}

RecordReader RecordReader::Parse(std::string_view text) {
    auto document = std::make_shared<Document>();
    document->json = nlohmann::json::parse(text.begin(), text.end());
    if (!document->json.is_object())
        throw RecordError("A record must be a JSON object");
    // Taken before the move below, which leaves document null.
    const void* root = &document->json;
    return RecordReader(std::move(document), root);
}

bool RecordReader::Has(std::string_view key) const { return Node(_node).contains(key); }

RecordReader RecordReader::Get(std::string_view key) const {
    // For a missing key, at throws the JSON library's own error, not RecordError, so optional keys
    // need Has first.
    return RecordReader(_document, &Node(_node).at(std::string(key)));
}

bool RecordReader::IsNull() const { return Node(_node).is_null(); }

std::int64_t RecordReader::AsInteger(std::string_view path) const {
    const auto& value = Node(_node);
    // The library parses non-negative integers as unsigned, so values above 9223372036854775807
    // are refused before the signed conversion could wrap them. 3.0 is stored as a float and is
    // refused too.
    if (value.is_number_integer() &&
        !(value.is_number_unsigned() &&
          value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())))
        return value.get<std::int64_t>();
    WrongKind(path, "an integer");
}

double RecordReader::AsNumber(std::string_view path) const {
    const auto& value = Node(_node);
    // Integers count as well: 12 is returned as 12.0.
    if (value.is_number())
        return value.get<double>();
    WrongKind(path, "a number");
}

std::string RecordReader::AsString(std::string_view path) const {
    const auto& value = Node(_node);
    if (value.is_string())
        return value.get<std::string>();
    WrongKind(path, "a string");
}

bool RecordReader::AsBoolean(std::string_view path) const {
    const auto& value = Node(_node);
    if (value.is_boolean())
        return value.get<bool>();
    WrongKind(path, "true or false");
}

std::string RecordReader::AsRaw() const {
    return Node(_node).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<RecordReader> RecordReader::AsList(std::string_view path) const {
    const auto& value = Node(_node);
    if (!value.is_array())
        WrongKind(path, "a list");
    std::vector<RecordReader> items;
    items.reserve(value.size());
    for (const auto& item : value)
        items.push_back(RecordReader(_document, &item));
    return items;
}

void RecordReader::ExpectObject(std::string_view path) const {
    if (!Node(_node).is_object())
        WrongKind(path, "an object");
}

}  // namespace parlor::schemas
