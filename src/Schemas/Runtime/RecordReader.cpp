#include "Schemas/Runtime/RecordReader.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "Schemas/Runtime/RecordError.h"

namespace parlor::schemas {

struct RecordReader::Document {
    nlohmann::json json;
};

namespace {

[[noreturn]] void WrongKind(std::string_view key, std::string_view expected) {
    throw RecordError("Field '" + std::string(key) + "' must hold " + std::string(expected));
}

}  // namespace

RecordReader::RecordReader(std::unique_ptr<Document> document) : _document(std::move(document)) {}
RecordReader::RecordReader(RecordReader&&) noexcept = default;
RecordReader& RecordReader::operator=(RecordReader&&) noexcept = default;
RecordReader::~RecordReader() = default;

RecordReader RecordReader::Parse(std::string_view text) {
    auto document = std::make_unique<Document>();
    document->json = nlohmann::json::parse(text.begin(), text.end());
    if (!document->json.is_object())
        throw RecordError("A record must be a JSON object");
    return RecordReader(std::move(document));
}

bool RecordReader::Has(std::string_view key) const { return _document->json.contains(key); }

bool RecordReader::IsNull(std::string_view key) const { return _document->json.at(std::string(key)).is_null(); }

std::int64_t RecordReader::Integer(std::string_view key) const {
    const auto& value = _document->json.at(std::string(key));
    if (value.is_number_integer() &&
        !(value.is_number_unsigned() &&
          value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())))
        return value.get<std::int64_t>();
    WrongKind(key, "an integer");
}

double RecordReader::Number(std::string_view key) const {
    const auto& value = _document->json.at(std::string(key));
    if (value.is_number())
        return value.get<double>();
    WrongKind(key, "a number");
}

std::string RecordReader::String(std::string_view key) const {
    const auto& value = _document->json.at(std::string(key));
    if (value.is_string())
        return value.get<std::string>();
    WrongKind(key, "a string");
}

bool RecordReader::Boolean(std::string_view key) const {
    const auto& value = _document->json.at(std::string(key));
    if (value.is_boolean())
        return value.get<bool>();
    WrongKind(key, "true or false");
}

}  // namespace parlor::schemas
