#include "Schemas/Runtime/RecordWriter.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Schemas/Runtime/RecordChecks.h"

namespace parlor::schemas {

namespace {

std::string Quoted(std::string_view text) {
    // Invalid UTF-8 is replaced rather than thrown: a player's text never fails a report.
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void RecordWriter::Key(std::string_view key) {
    if (_text.size() > 1)
        _text += ',';
    _text += Quoted(key);
    _text += ':';
}

void RecordWriter::Null(std::string_view key) {
    Key(key);
    _text += "null";
}

void RecordWriter::Integer(std::string_view key, std::int64_t value) {
    Key(key);
    _text += std::to_string(value);
}

void RecordWriter::Number(std::string_view key, double value) {
    CheckFinite(key, value);
    Key(key);
    _text += nlohmann::json(value).dump();
}

void RecordWriter::String(std::string_view key, std::string_view value) {
    Key(key);
    _text += Quoted(value);
}

void RecordWriter::Boolean(std::string_view key, bool value) {
    Key(key);
    _text += value ? "true" : "false";
}

std::string RecordWriter::Finish() {
    _text += '}';
    return std::move(_text);
}

}  // namespace parlor::schemas
