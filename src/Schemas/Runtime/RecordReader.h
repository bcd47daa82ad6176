#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace parlor::schemas {

// A view of one value of a parsed JSON document: the whole record, a sub-record, a list element.
// A value of the wrong kind fails with RecordError naming the path given.
class RecordReader {
public:
    // Fails with the JSON library's error when the text is not valid JSON, and with RecordError
    // when it is valid JSON but no object.
    static RecordReader Parse(std::string_view text);

    bool Has(std::string_view key) const;
    // The value at `key` of this object; the key must be there.
    RecordReader Get(std::string_view key) const;

    bool IsNull() const;
    std::int64_t AsInteger(std::string_view path) const;
    double AsNumber(std::string_view path) const;
    std::string AsString(std::string_view path) const;
    bool AsBoolean(std::string_view path) const;
    // The value as compact JSON text.
    std::string AsRaw() const;
    std::vector<RecordReader> AsList(std::string_view path) const;
    void ExpectObject(std::string_view path) const;

private:
    struct Document;
    RecordReader(std::shared_ptr<const Document> document, const void* node);

    std::shared_ptr<const Document> _document;
    const void* _node = nullptr;  // a value inside *_document
};

}  // namespace parlor::schemas
