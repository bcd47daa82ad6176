/*
 * Declares small config classes whose fields are listed once, in a Fields template that gives a
 * visitor the key and the member of each entry. ReadJson and ApplyOverrides are the virtual ways
 * in from JSON, and both rely on that list. A member left out of Fields is therefore unknown to
 * them and keeps its initializer.
 */
#pragma once

#include <string>
#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Framework/Vantor/Configs/VTData.h"
#include "Vantor/VTAssetReferenceConfig.h"
#include "Vantor/VTPrefabReference.h"
#include "Vantor/VTSpriteReference.h"

// Config classes of the tests, one of each field kind a config can have.
namespace parlor::test {

struct TestShopItem : VTData {
    std::string Name;
    int Price = 0;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Price", Price);
    }
    // Compares the VTData base, then Name and Price, so two lists of items can be compared whole
    // with ==.
    friend bool operator==(const TestShopItem&, const TestShopItem&) = default;
};

class TestShopConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;
    std::vector<TestShopItem> Items;

    template <class V>
    void Fields(V& v) {
        v("Items", Items);
    }
    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

class TestShopConfigReference : public VTAssetReferenceConfig<TestShopConfig> {
public:
    TestShopConfigReference() = default;
    // Not explicit, so a plain SerializableGuid converts to a reference where one is expected.
    TestShopConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

enum class TestMood { Calm = 0, Angry = 1 };

// The initializers are the values of a config that has read nothing: 5 lives, 30 minutes,
// disabled, with both lists empty.
class TestLivesConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;
    int MaxLives = 5;
    float RegenMinutes = 30.0f;
    bool Enabled = false;
    std::string Title = "Lives";
    TestMood Mood = TestMood::Calm;  // enumerations are not overridable
    std::vector<int> Thresholds;
    std::vector<std::string> Tags;
    TestShopConfigReference Shop;
    VTPrefabReference<> Prefab;
    VTSpriteReference Icon;

    template <class V>
    void Fields(V& v) {
        v("MaxLives", MaxLives);
        v("RegenMinutes", RegenMinutes);
        v("Enabled", Enabled);
        v("Title", Title);
        v("Mood", Mood);
        v("Thresholds", Thresholds);
        v("Tags", Tags);
        v("Shop", Shop);
        v("Prefab", Prefab);
        v("Icon", Icon);
    }
    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

class TestBoosterConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;
    int Charges = 1;

    template <class V>
    void Fields(V& v) {
        v("Charges", Charges);
    }
    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

// A config derived from another config. BaseConfig names the direct parent, here TestBoosterConfig
// and not VTConfig, so that code walking the chain can reach Charges as well.
class TestSpecialBoosterConfig : public TestBoosterConfig {
public:
    using BaseConfig = TestBoosterConfig;
    int Power = 2;

    // A member template cannot be virtual, so this hides the parent's Fields instead of extending
    // it: calling it visits Power and not Charges.
    template <class V>
    void Fields(V& v) {
        v("Power", Power);
    }
    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor::test
