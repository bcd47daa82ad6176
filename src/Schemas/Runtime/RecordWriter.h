#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace parlor::schemas {

// Writes one compact JSON object, keys in the order they are given. Checks run before a value
// reaches the writer; the writer only refuses what JSON cannot hold.
class RecordWriter {
public:
    void Null(std::string_view key);
    void Integer(std::string_view key, std::int64_t value);
    // Round-trip text with a point or an exponent (12.0, not 12); refuses NaN and the infinities.
    void Number(std::string_view key, double value);
    void String(std::string_view key, std::string_view value);
    void Boolean(std::string_view key, bool value);

    std::string Finish();

private:
    void Key(std::string_view key);

    std::string _text = "{";
};

}  // namespace parlor::schemas
