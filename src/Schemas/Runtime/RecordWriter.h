#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace parlor::schemas {

// Writes one compact JSON object, keys in the order they are given; objects and arrays nest.
// Inside an array the key is not written. Checks run before a value reaches the writer.
class RecordWriter {
public:
    void Null(std::string_view key);
    void Integer(std::string_view key, std::int64_t value);
    // Round-trip text with a point or an exponent (12.0, not 12); refuses NaN and the infinities.
    void Number(std::string_view key, double value);
    void String(std::string_view key, std::string_view value);
    void Boolean(std::string_view key, bool value);
    // Any JSON text, written compact; fails with RecordError naming the key when it is no JSON.
    void Raw(std::string_view key, std::string_view json);

    void BeginObject(std::string_view key);
    void EndObject();
    void BeginArray(std::string_view key);
    void EndArray();

    std::string Finish();

private:
    void Key(std::string_view key);

    std::string _text = "{";
    // Per open level: whether it is an array, and whether it holds a value yet.
    std::vector<bool> _isArray{false};
    std::vector<bool> _hasValue{false};
};

}  // namespace parlor::schemas
