#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace parlor::schemas {

// One parsed JSON object, read key by key. A value of the wrong kind fails with RecordError
// naming the key.
class RecordReader {
public:
    // Fails with the JSON library's error when the text is not valid JSON, and with RecordError
    // when it is valid JSON but no object.
    static RecordReader Parse(std::string_view text);

    RecordReader(RecordReader&&) noexcept;
    RecordReader& operator=(RecordReader&&) noexcept;
    ~RecordReader();

    bool Has(std::string_view key) const;
    bool IsNull(std::string_view key) const;
    std::int64_t Integer(std::string_view key) const;
    double Number(std::string_view key) const;
    std::string String(std::string_view key) const;
    bool Boolean(std::string_view key) const;

private:
    struct Document;
    explicit RecordReader(std::unique_ptr<Document> document);

    std::unique_ptr<Document> _document;
};

}  // namespace parlor::schemas
