// Feeds arbitrary text to every analytics record's reader (live-event payloads come from
// outside). Each read gives a record or an error, never a crash; a record that was read must
// write, or fail its own checks, cleanly.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "Schemas/GeneratedCode/AllRecords.h"

namespace {

template <typename Record>
void ReadAndWrite(std::string_view text) {
    try {
        const Record record = Record::FromJson(text);
        (void)record.ToJson();
        (void)record.GetStringDictionary(true);
    } catch (const std::exception&) {
        // A refusal is an answer.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
#define PARLOR_READ_AND_WRITE(Record) ReadAndWrite<parlor::Record>(text);
    PARLOR_ANALYTICS_RECORDS(PARLOR_READ_AND_WRITE)
#undef PARLOR_READ_AND_WRITE
    return 0;
}
