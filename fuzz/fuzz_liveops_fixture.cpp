// Feeds arbitrary text as a live-ops fixture file (--liveops-fixture). A fixture either reads, and
// the local back end takes it, or is refused with std::invalid_argument; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "Services/Satori/LiveOpsFixture.h"
#include "Services/Satori/LocalLiveOpsBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace parlor;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const LiveOpsFixture fixture = LiveOpsFixture::Parse(text);
        for (const auto& [operation, faults] : fixture.Faults)
            for (const LiveOpsFault& fault : faults)
                if (fault.DelaySeconds < 0 || fault.DelaySeconds > 3600 || fault.HttpStatusCode < 100 || fault.HttpStatusCode > 599) std::abort();
        if (fixture.SessionLifetimeSec && *fixture.SessionLifetimeSec < 1) std::abort();
        auto backend = LocalLiveOpsBackend::Create();
        backend->Load(fixture);
        if (backend->RetrySeed() < 0) std::abort();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
