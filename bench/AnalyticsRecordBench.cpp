// What one typed report's records cost the main thread: writing a full metadata block and a
// level's end, and flattening them into the string fields the adapters send.
#include <benchmark/benchmark.h>

#include <string>

#include "Schemas/GeneratedCode/LevelEnded.h"
#include "Schemas/GeneratedCode/SharedAnalyticsMetadata.h"
#include "Utilities/Guid.h"

namespace {

// Gives a value to many fields of different kinds, text, numbers, flags, enums and ids, so that
// the writers have a realistic block to work through. The ids are new on each call, so the
// output's text differs between runs.
parlor::SharedAnalyticsMetadata FullMetadata() {
    parlor::SharedAnalyticsMetadata metadata;
    metadata.AppVersion = "1.4.2";
    metadata.AttemptNumber = 3;
    metadata.AudioOutputValue = parlor::SharedAnalyticsMetadata::AudioOutput::Speaker;
    metadata.BatteryLevel = 87;
    metadata.BatteryStatus = "Discharging";
    metadata.BuildNumber = 1204;
    metadata.CoinsBalance = 2500;
    metadata.EventId = parlor::Guid::NewGuid();
    metadata.GameState = "InGame";
    metadata.Gameplay = parlor::MiniGameType::LiquidSort;
    metadata.GameplayLevel = 41;
    metadata.GcHeapMb = 96;
    metadata.GraphicsQuality = "High";
    metadata.InfiniteLivesTtl = 0;
    metadata.IsMusicMuted = false;
    metadata.IsSfxMuted = true;
    metadata.LevelAttemptNumber = 2;
    metadata.LevelGameplayNumber = 41;
    metadata.LevelGlobalNumber = 233;
    metadata.LevelId = parlor::Guid::NewGuid();
    metadata.LevelLayoutId = parlor::Guid::NewGuid();
    metadata.LevelSequenceName = "liquid_sort_main";
    metadata.LevelSequenceNumber = 41;
    metadata.LevelSessionNumber = 5;
    metadata.LivesCount = 4;
    metadata.MemoryUsedMb = 412;
    metadata.NetworkTypeValue = parlor::SharedAnalyticsMetadata::NetworkType::ReachableViaLocalAreaNetwork;
    metadata.ProgressionLevel = 233;
    metadata.ScreenOrientation = "Portrait";
    metadata.SessionId = parlor::Guid::NewGuid().ToString('D');
    metadata.VolumeLevel = 70;
    return metadata;
}

void BM_MetadataToJson(benchmark::State& state) {
    // Built once before the loop, so neither filling the block nor making its ids counts towards
    // the measured time.
    const parlor::SharedAnalyticsMetadata metadata = FullMetadata();
    for (auto _ : state) {
        std::string json = metadata.ToJson();
        // Keeps the compiler from dropping the otherwise unused result, and with it the work being
        // measured.
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_MetadataToJson);

void BM_MetadataFlatten(benchmark::State& state) {
    const parlor::SharedAnalyticsMetadata metadata = FullMetadata();
    for (auto _ : state) {
        // The dictionary is built anew in each iteration, so its allocations and its destruction
        // are part of the measured time.
        auto fields = metadata.GetStringDictionary(false);
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_MetadataFlatten);

parlor::LevelEnded FullLevelEnd() {
    // The parse results are dereferenced without a test, so both literals have to stay in a form
    // that TryParse accepts.
    const auto start = *parlor::schemas::TimeStamp::TryParse("2024-03-05T07:00:00Z");
    const auto end = *parlor::schemas::TimeStamp::TryParse("2024-03-05T07:03:12.4817+00:00");
    // The duration agrees with the two stamps: 07:00:00 to 07:03:12.4817 is 3 * 60 + 12.4817 =
    // 192.4817 seconds. Change them together. The last argument stays empty.
    return parlor::LevelEnded(start, 14, parlor::LevelEnded::Outcome::Failed, 37, 52, parlor::MiniGameType::LiquidSort,
                              "no_moves_left", end, 192.4817, std::nullopt);
}

void BM_LevelEndedToJson(benchmark::State& state) {
    const parlor::LevelEnded record = FullLevelEnd();
    for (auto _ : state) {
        std::string json = record.ToJson();
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_LevelEndedToJson);

// Two time stamps: the flattening rereads each as a local time.
void BM_LevelEndedFlatten(benchmark::State& state) {
    // The record is made outside the loop, so parsing the literals in FullLevelEnd is not
    // measured, unlike the work on the stamps during flattening.
    const parlor::LevelEnded record = FullLevelEnd();
    for (auto _ : state) {
        auto fields = record.GetStringDictionary(false);
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_LevelEndedFlatten);

}  // namespace
