#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Services/RemoteConfigService/RemoteConfigFlag.h"
#include "Services/Satori/LiveOpsFault.h"
#include "Services/Satori/LiveOpsOperation.h"
#include "Services/Satori/SatoriExperiment.h"
#include "Services/Satori/SatoriLiveEvent.h"

namespace parlor {

// What the local live-ops back end answers, read from a JSON file (the game's --liveops-fixture):
//   {"flags": [{"name", "value", "labels": [...]}],
//    "liveEvents": [{"value", "activeStartTimeSec", "activeEndTimeSec"}],
//    "dailyLiveEvents": ["<payload>"],          runs of yesterday, today and tomorrow
//    "experiments": [{"name", "variant"?}],
//    "sessionLifetimeSec": 3600, "answerDelaySec": 0, "retrySeed": 1,
//    "faults": {"<operation>": [{"kind": "errorResponse" | "transport" | "cancel" | "late" | "never",
//                                "http", "grpc", "message", "delaySec"}]}}
// Every member is optional; an unknown member, a value of the wrong kind or out of range is an
// error naming where it is.
class LiveOpsFixture {
public:
    static constexpr std::size_t MaxFileBytes = std::size_t{1} << 20;
    static constexpr std::size_t MaxEntries = 10000;

    std::vector<RemoteConfigFlag> Flags;
    std::vector<SatoriLiveEvent> LiveEvents;
    std::vector<std::string> DailyLiveEvents;
    std::vector<SatoriExperiment> Experiments;
    std::optional<std::int32_t> SessionLifetimeSec;
    std::optional<double> AnswerDelaySec;
    std::optional<std::int32_t> RetrySeed;
    // Consumed one per attempt of the operation, in order; then it answers normally.
    std::map<LiveOpsOperation, std::vector<LiveOpsFault>> Faults;

    // Throws std::invalid_argument with the reason.
    static LiveOpsFixture Parse(std::string_view text);
    // Throws std::invalid_argument naming the file and the reason.
    static LiveOpsFixture ReadFile(const std::filesystem::path& path);
};

}  // namespace parlor
