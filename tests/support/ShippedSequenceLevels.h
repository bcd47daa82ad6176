#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "support/GlobalContextFixture.h"
#include "support/TestPaths.h"

namespace parlor::test {

// Every level of the sequence as the game reads it, in order; null where one is not a TLevel.
template <class TLevel>
std::vector<std::shared_ptr<TLevel>> ReadSequenceLevels(JsonConfigService& service, const LevelSequenceData& sequence) {
    std::vector<std::shared_ptr<TLevel>> levels;
    for (int i = 0; i < static_cast<int>(sequence.Levels.size()); ++i)
        levels.push_back(std::dynamic_pointer_cast<TLevel>(service.GetLevelData(i, sequence, 0)));
    return levels;
}

// A shipped sequence's levels as the game's config service reads them, without the rest of the
// game: the crash reporter and the config service over the shipped streaming assets, knowing the
// level types `registerTypes` adds to its map.
template <class TLevel>
class ShippedSequenceLevelsTest : public GlobalContextTest {
protected:
    template <class TRegister>
    ShippedSequenceLevelsTest(const char* sequenceName, TRegister registerTypes) {
        AddService<CrashlyticsService>();
        service = &AddService<JsonConfigService>();
        registerTypes(service->LevelTypes());
        StreamingAssetsFileUtil::Initialize(std::filesystem::path(PARLOR_ASSETS_DIR) / "StreamingAssets");
        Boot();
        levels = ReadSequenceLevels<TLevel>(*service, service->GetNamedLevelSequence(sequenceName));
    }

    JsonConfigService* service = nullptr;
    std::vector<std::shared_ptr<TLevel>> levels;
};

}  // namespace parlor::test
