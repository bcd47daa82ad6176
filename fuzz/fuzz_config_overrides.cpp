// Feeds arbitrary text as the value of a "ConfigOverride" flag through the remote override pass
// into configs with every overridable field kind, and as the stored copy of the flags. Nothing may
// crash, a config must come out either patched or unchanged, the pass always completes, and a
// stored copy that reads writes back into the same flags.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"
#include "Framework/Vantor/Configs/VTData.h"
#include "FuzzSupport.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/RemoteConfigService/RemoteConfigService.h"
#include "Services/RemoteConfigService/RemoteConfigsData.h"
#include "Utilities/Serialization/FieldJson.h"
#include "Vantor/VTAssetReference.h"
#include "Vantor/VTPrefabReference.h"
#include "Vantor/VTSpriteReference.h"
#include "engine/assets/AssetCatalog.h"

namespace parlor::fuzz {

struct FuzzEntry : VTData {
    std::string Name;
    int Amount = 0;
    VTAssetReference Link;
    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Amount", Amount);
        v("Link", Link);
    }
};

class FuzzBaseConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;
    int Inherited = 1;
    template <class V>
    void Fields(V& v) {
        v("Inherited", Inherited);
    }
    void ReadJson(const nlohmann::json& asset) override { VTConfigJson::Read(*this, asset); }
    void ApplyOverrides(const nlohmann::json& element) override { ConfigOverrides::Apply(*this, element); }
};

class FuzzConfig : public FuzzBaseConfig {
public:
    using BaseConfig = FuzzBaseConfig;
    bool Flag = false;
    int Count = 0;
    float Ratio = 0;
    std::string Text;
    VTAssetReference Other;
    VTPrefabReference<> Prefab;
    VTSpriteReference Sprite;
    std::vector<int> Numbers;
    std::vector<std::string> Words;
    std::vector<FuzzEntry> Entries;
    std::vector<VTAssetReference> Links;
    template <class V>
    void Fields(V& v) {
        v("Flag", Flag);
        v("Count", Count);
        v("Ratio", Ratio);
        v("Text", Text);
        v("Other", Other);
        v("Prefab", Prefab);
        v("Sprite", Sprite);
        v("Numbers", Numbers);
        v("Words", Words);
        v("Entries", Entries);
        v("Links", Links);
    }
    void ReadJson(const nlohmann::json& asset) override { VTConfigJson::Read(*this, asset); }
    void ApplyOverrides(const nlohmann::json& element) override { ConfigOverrides::Apply(*this, element); }
};

constexpr const char* FirstId = "0123456789abcdef0123456789abcdef";
constexpr const char* SecondId = "fedcba9876543210fedcba9876543210";

struct OverrideWorld {
    FuzzWorld world;
    ConfigService& configs = world.AddService<ConfigService>();
    std::unique_ptr<engine::AssetCatalog> catalog;
    FuzzConfig* first = nullptr;
    FuzzConfig* second = nullptr;
    FuzzConfig pristine;

    OverrideWorld() {
        // The fuzz catalogue holds its own configs only, not the game's required ones.
        for (const auto& type : configs.Types().Entries())
            configs.Types().SetRequirement(type.type, ConfigTypeRegistry::Requirement::Optional);
        configs.Types().Register<FuzzBaseConfig>();
        configs.Types().Register<FuzzConfig>();
        world.Boot();
        const std::string fields = R"("$type": "FuzzConfig", "Numbers": [1, 2, 3], "Words": ["a", "b"],
            "Entries": [{"Name": "x", "Amount": 1}], "Sprite": {"uuid": "11111111111111111111111111111111", "SubObjectName": "s"})";
        world.Write("Configs/First.json", std::string("{\"$id\": \"") + FirstId + "\", " + fields + "}");
        world.Write("Configs/Second.json", std::string("{\"$id\": \"") + SecondId + "\", " + fields + "}");
        world.Write("Catalog/catalog.json", std::string(R"({"entries": [
            {"address": ")") + FirstId + R"(", "labels": ["configs"], "kind": "config", "file": "Configs/First.json"},
            {"address": ")" + SecondId + R"(", "labels": ["configs"], "kind": "config", "file": "Configs/Second.json"}]})");
        catalog = std::make_unique<engine::AssetCatalog>(world.Root());
        configs.SetAssetCatalog(catalog.get());
        if (!configs.PreloadConfigs().Result()) std::abort();
        first = configs.GetConfig<FuzzConfig>(Guid::Parse(FirstId));
        second = configs.GetConfig<FuzzConfig>(Guid::Parse(SecondId));
        if (!first || !second) std::abort();
        pristine = *first;
    }
};

}  // namespace parlor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace parlor;
    static fuzz::OverrideWorld* world = new fuzz::OverrideWorld();  // lives for the process
    *world->first = world->pristine;
    *world->second = world->pristine;

    const std::string value(reinterpret_cast<const char*>(data), size);
    RemoteConfigService remote;
    remote.Init(world->world.Context());
    remote.ApplyRemoteConfigs(RemoteConfigsData{std::vector<RemoteConfigFlag>{
        {"fuzz", value, {"ConfigOverride"}},
        {"again", value, {"other", "ConfigOverride"}},
    }});
    if (!remote.HaveRemoteConfigsBeenApplied()) std::abort();

    // A single element applied directly must leave the config patched or exactly as it was.
    try {
        const auto element = nlohmann::json::parse(value);
        fuzz::FuzzConfig config = world->pristine;
        try {
            config.ApplyOverrides(element);
        } catch (const std::exception&) {
            if (FieldJson::Write(config) != FieldJson::Write(world->pristine)) std::abort();
        }
    } catch (const nlohmann::json::exception&) {
    }

    // The same text as the stored copy: it reads into flags that write back the same, or not at all.
    const auto stored = nlohmann::json::parse(value, nullptr, false);
    if (!stored.is_discarded()) {
        std::optional<RemoteConfigsData> read;
        try {
            read = stored.get<RemoteConfigsData>();
        } catch (const std::exception&) {
        }
        if (read) {
            const auto again = nlohmann::json::parse(nlohmann::json(*read).dump()).get<RemoteConfigsData>();
            if (!(again == *read)) std::abort();
            // Whatever the stored flags say, the pass over them completes.
            RemoteConfigService fromStorage;
            fromStorage.Init(world->world.Context());
            fromStorage.ApplyRemoteConfigs(*read);
            if (read->ApiFlagList && !fromStorage.HaveRemoteConfigsBeenApplied()) std::abort();
        }
    }
    return 0;
}
