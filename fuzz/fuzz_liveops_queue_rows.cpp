// Feeds arbitrary bytes as one stored row of the live-ops event queue: value, metadata JSON and
// time stamp, split at the first two NUL bytes. A row either reads back as an event or is refused
// (none); an event that reads must store and read back as itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Services/Satori/SatoriEventRow.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t first = input.find('\0');
    const std::size_t second = first == std::string_view::npos ? first : input.find('\0', first + 1);
    engine::QueuedRow row;
    row.Id = 1;
    row.Name = "fuzz";
    row.Value = std::string(input.substr(0, first));
    if (first != std::string_view::npos) row.Metadata = std::string(input.substr(first + 1, second == std::string_view::npos ? second : second - first - 1));
    if (second != std::string_view::npos) row.Stamp = std::string(input.substr(second + 1));
    const auto event = parlor::SatoriEventRow::Decode(row);
    if (!event) return 0;
    const auto again = parlor::SatoriEventRow::Decode(parlor::SatoriEventRow::Encode(*event));
    if (!again || !(*again == *event)) std::abort();
    return 0;
}
