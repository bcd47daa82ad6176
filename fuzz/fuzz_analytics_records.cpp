// Feeds arbitrary text to every analytics record's reader (live-event payloads come from
// outside). Each read gives a record or an error, never a crash; a record that was read must
// write, or fail its own checks, cleanly.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "Schemas/GeneratedCode/AppFocusChanged.h"
#include "Schemas/GeneratedCode/AppLaunchStarted.h"
#include "Schemas/GeneratedCode/AppLaunched.h"
#include "Schemas/GeneratedCode/AppQuitted.h"
#include "Schemas/GeneratedCode/ConsentInteracted.h"
#include "Schemas/GeneratedCode/ScreenOpened.h"
#include "Schemas/GeneratedCode/SessionCheckpointReached.h"
#include "Schemas/GeneratedCode/SessionEnded.h"
#include "Schemas/GeneratedCode/SessionStarted.h"
#include "Schemas/GeneratedCode/SharedAnalyticsMetadata.h"
#include "Schemas/GeneratedCode/StoreVariantDetected.h"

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
    ReadAndWrite<parlor::SharedAnalyticsMetadata>(text);
    ReadAndWrite<parlor::AppLaunchStarted>(text);
    ReadAndWrite<parlor::AppLaunched>(text);
    ReadAndWrite<parlor::AppFocusChanged>(text);
    ReadAndWrite<parlor::AppQuitted>(text);
    ReadAndWrite<parlor::SessionStarted>(text);
    ReadAndWrite<parlor::SessionEnded>(text);
    ReadAndWrite<parlor::SessionCheckpointReached>(text);
    ReadAndWrite<parlor::ScreenOpened>(text);
    ReadAndWrite<parlor::StoreVariantDetected>(text);
    ReadAndWrite<parlor::ConsentInteracted>(text);
    return 0;
}
