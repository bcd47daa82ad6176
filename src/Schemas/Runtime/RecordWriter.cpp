/*
 * Builds JSON by appending to one string. Each value method calls Key, which adds the comma and
 * key that the current level needs, and then appends the value. Two parallel stacks describe the
 * open levels, so each Begin needs its matching End before Finish. Integer a = 1, then an array b
 * with 2 and 3, gives {"a":1,"b":[2,3]}.
 */
#include "Schemas/Runtime/RecordWriter.h"

#include "Schemas/Runtime/RecordChecks.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Schemas/Runtime/RecordError.h"

namespace parlor::schemas {

namespace {

std::string Quoted(std::string_view text) {
    // Invalid UTF-8 is replaced rather than thrown: a player's text never fails a report.
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void RecordWriter::Key(std::string_view key) {
    if (_hasValue.back())
        _text += ',';
    // Set before the array return, since array elements need commas too.
    _hasValue.back() = true;
    if (_isArray.back())
        return;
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
    // Checked before Key, so a refused value leaves no key without a value in the text.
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

void RecordWriter::Raw(std::string_view key, std::string_view json) {
    // Parsing without exceptions marks bad text as discarded, and nothing has been appended yet
    // when the error is thrown. Object keys inside the value come back sorted.
    nlohmann::json value = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (value.is_discarded())
        throw RecordError("Field '" + std::string(key) + "' must hold JSON text");
    Key(key);
    _text += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void RecordWriter::BeginObject(std::string_view key) {
    // Must run before the pushes: the comma and key belong to the parent level.
    Key(key);
    _text += '{';
    _isArray.push_back(false);
    _hasValue.push_back(false);
}

void RecordWriter::EndObject() {
    _text += '}';
    _isArray.pop_back();
    _hasValue.pop_back();
}

void RecordWriter::BeginArray(std::string_view key) {
    Key(key);
    _text += '[';
    _isArray.push_back(true);
    _hasValue.push_back(false);
}

void RecordWriter::EndArray() {
    _text += ']';
    _isArray.pop_back();
    _hasValue.pop_back();
}

std::string RecordWriter::Finish() {
    // Closes only the outermost object; the text is then moved out, so the writer is spent
    // afterwards.
    _text += '}';
    return std::move(_text);
}

}  // namespace parlor::schemas
