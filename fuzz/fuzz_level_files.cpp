// Feeds arbitrary text as a level sequence, a level file and a layout file through the level
// reader. Nothing may crash or throw to the caller: broken files read as nothing or as an empty
// sequence, and a level that reads writes a file that reads back to itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Utilities/Serialization/FieldJson.h"
#include "Utilities/StreamingAssetsFileUtil.h"

namespace parlor::fuzz {

class FuzzLevelData : public AbstractMiniGameLevelData {
public:
    FuzzLevelData() : AbstractMiniGameLevelData(MiniGameType::LiquidSort) {}
    std::vector<std::vector<int>> Bottles;
    void ReadJson(const nlohmann::json& json) override {
        AbstractMiniGameLevelData::ReadJson(json);
        FieldJson::ReadFields(json, *this);
    }
    template <class V>
    void Fields(V& v) {
        v("bottles", Bottles);
    }
};

constexpr const char* Level = "11111111-2222-3333-4444-555555555501";
constexpr const char* Layout = "aaaaaaaa-0000-0000-0000-000000000001";

struct LevelWorld {
    FuzzWorld world;
    LevelWorld() {
        world.Boot();
        StreamingAssetsFileUtil::Initialize(world.Root() / "StreamingAssets");
    }
};

}  // namespace parlor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace parlor;
    static fuzz::LevelWorld* world = new fuzz::LevelWorld();  // lives for the process
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string configs = "StreamingAssets/Configs/";
    const std::string level = std::string("LiquidSort/LiquidSort_") + fuzz::Level;

    // The same text as the sequence, the level and its one layout variant.
    world->world.Write(configs + "Sequences/fuzz.json", text);
    world->world.Write(configs + level + ".json", text);
    world->world.Write(configs + level + "/LiquidSort_" + fuzz::Layout + ".json", text);

    JsonConfigService service;
    service.LevelTypes().Register<fuzz::FuzzLevelData>(MiniGameType::LiquidSort);
    service.Init(world->world.Context());
    service.Activate();

    const LevelSequenceData& sequence = service.GetNamedLevelSequence("fuzz");
    for (int index = -1; index <= static_cast<int>(std::min<std::size_t>(sequence.Levels.size(), 4)); ++index) {
        for (int seed : {0, 1, -1, 7}) {
            if (auto served = service.GetLevelData(index, sequence, seed); served && served->ServedLayoutCount() < 1) std::abort();
        }
    }
    if (auto read = service.GetLevelData(Guid::Parse(fuzz::Level), MiniGameType::LiquidSort)) {
        (void)read->ServedLayoutUuids();
        (void)read->LevelGuid();
        (void)read->LayoutParentGuid();
        // What a level writes reads back to the same text.
        const std::string written = static_cast<const fuzz::FuzzLevelData&>(*read).ToJsonText(-1);
        fuzz::FuzzLevelData again;
        again.ReadJson(nlohmann::json::parse(written));
        if (again.ToJsonText(-1) != written) std::abort();
    }
    return 0;
}
