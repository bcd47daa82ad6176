/*
 * Covers references that name an asset by GUID: when they count as empty, when two are equal, how
 * they read and write JSON, and how a config reference finds its object. The first tests need only
 * values. The last one uses a fixture that boots a config service with a single shop config,
 * stored under the same Id that the value tests use.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Utilities/Serialization/FieldJson.h"
#include "Vantor/AbstractVTAssetReferenceExtensions.h"
#include "Vantor/VTAssetReference.h"
#include "Vantor/VTPrefabReference.h"
#include "Vantor/VTSpriteReference.h"
#include "support/ConfigServiceFixture.h"

namespace parlor::assetreferencetest {

using nlohmann::json;
using test::TestShopConfig;
using test::TestShopConfigReference;

constexpr const char* Id = "0123456789abcdef0123456789abcdef";
// The same GUID as Id, in upper case with hyphens, so tests can show that the written form doesn't
// affect equality or reading.
constexpr const char* IdHyphenated = "01234567-89AB-CDEF-0123-456789ABCDEF";

TEST(AssetReferenceTest, EmptyReferencesAreNullEquivalent) {
    const VTAssetReference empty;
    const VTPrefabReference<> emptyPrefab(SerializableGuid::Empty);
    const VTAssetReference named{SerializableGuid(Id)};

    EXPECT_TRUE(AbstractVTAssetReference::IsNullEquivalent(&empty));
    EXPECT_TRUE(AbstractVTAssetReference::IsNullEquivalent(nullptr));
    EXPECT_TRUE(empty == emptyPrefab) << "every reference naming nothing equals every other";
    EXPECT_FALSE(empty == named);
    EXPECT_FALSE(AbstractVTAssetReferenceExtensions::IsValid(empty));
    EXPECT_FALSE(AbstractVTAssetReferenceExtensions::IsValid(nullptr));
    EXPECT_TRUE(AbstractVTAssetReferenceExtensions::IsValid(named));
    EXPECT_EQ(empty.ToString(), "00000000000000000000000000000000");
}

// An equal GUID is not enough: plain, config and prefab references sharing one Id all have to
// differ where compared. For sprites the sub-object name counts too, so "a" and "b" on one GUID
// are unequal, and equal sprites must also hash alike.
TEST(AssetReferenceTest, EqualityNeedsTheSameClassAndGuid) {
    const VTAssetReference plain{SerializableGuid(Id)};
    const TestShopConfigReference config{SerializableGuid(Id)};
    const VTPrefabReference<> prefab{SerializableGuid(Id)};
    const VTSpriteReference sprite{SerializableGuid(Id), "a"};

    EXPECT_TRUE(plain == VTAssetReference(SerializableGuid(IdHyphenated)));
    EXPECT_FALSE(plain == config);
    EXPECT_FALSE(prefab == plain);
    EXPECT_TRUE(sprite == VTSpriteReference(SerializableGuid(Id), "a"));
    EXPECT_FALSE(sprite == VTSpriteReference(SerializableGuid(Id), "b"));
    EXPECT_EQ(sprite.GetHashCode(), VTSpriteReference(SerializableGuid(Id), "a").GetHashCode());
    EXPECT_EQ(VTSpriteReference(SerializableGuid(Id)).ToString(), std::string("Sprite ") + Id + "[]");
    EXPECT_EQ(sprite.ToString(), std::string("Sprite ") + Id + "[a]");
}

TEST(AssetReferenceTest, ReferencesReadBackWhatWasWritten) {
    const TestShopConfigReference config{SerializableGuid(Id)};
    const VTSpriteReference sprite{SerializableGuid(Id), "heart"};
    const VTSpriteReference plainSprite{SerializableGuid(Id)};

    // Plain, config and prefab references are written as bare GUID text, 32 zeros when empty,
    // whereas a sprite needs an object to carry its sub-object name as well.
    EXPECT_EQ(json(config), json(Id));
    EXPECT_EQ(json(VTPrefabReference<>()), json("00000000000000000000000000000000"));
    EXPECT_TRUE(json(config).get<TestShopConfigReference>() == config);
    EXPECT_TRUE(json(sprite).get<VTSpriteReference>() == sprite) << json(sprite).dump();
    EXPECT_TRUE(json(plainSprite).get<VTSpriteReference>() == plainSprite);
    EXPECT_EQ(json(sprite), json::parse(std::string(R"({"uuid": {"serializedString": ")") + Id +
                                        R"("}, "SubObjectName": "heart"})"));
    // Here uuid is plain text rather than an object and SubObjectName is absent, which reads as a
    // sprite without a sub-object name.
    EXPECT_TRUE(json::parse(std::string(R"({"uuid": ")") + IdHyphenated + R"("})").get<VTSpriteReference>() == plainSprite)
        << "GUID text is read too";
}

// A minimal record whose Fields lists its members by name, which gives the reader a path to put in
// its error.
struct ShopHolder {
    TestShopConfigReference Shop;
    template <class V>
    void Fields(V& v) {
        v("Shop", Shop);
    }
};

TEST(AssetReferenceTest, ReadingTakesAnyGuidFormAndRejectsOtherText) {
    const auto read = json(IdHyphenated).get<TestShopConfigReference>();
    EXPECT_EQ(read.ToStringId(), Id);
    // Empty text, null, a number and an object without fields all read as an empty reference; only
    // text that is present but no GUID throws.
    for (const char* text : {R"("")", "null", "12", "{}"}) {
        EXPECT_TRUE(AbstractVTAssetReference::IsNullEquivalent(&static_cast<const AbstractVTAssetReference&>(
            json::parse(text).get<TestShopConfigReference>())))
            << text;
    }
    EXPECT_THROW(json("no guid").get<TestShopConfigReference>(), std::exception);

    // Inside a record the error names the field.
    ShopHolder holder;
    try {
        FieldJson::ReadFields(json::parse(R"({"Shop": "no guid"})"), holder);
        // Reached only when the bad text was accepted without an exception, so the test cannot
        // pass silently.
        ADD_FAILURE() << "read";
    } catch (const FieldJsonError& e) {
        EXPECT_EQ(e.Path(), "Shop");
    }
}

// Boots the service, registers the config and then preloads, in that order, so the config is there
// before each test body runs. The constructor uses EXPECT_TRUE because the ASSERT macros return
// from the function and cannot be used in a constructor.
class ConfigReferenceTest : public test::ConfigServiceFixture {
protected:
    ConfigReferenceTest() {
        Boot();
        AddConfig("Shop", Id, "TestShopConfig", {});
        EXPECT_TRUE(Preload());
    }
};

TEST_F(ConfigReferenceTest, GetResolvesThroughTheConfigService) {
    auto* shop = configService->GetConfig<TestShopConfig>(Guid::Parse(Id));
    // Stops here on null, since the comparisons below would otherwise check against a null
    // pointer.
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(TestShopConfigReference(SerializableGuid(Id)).Get(), shop) << "through the global locator";
    EXPECT_TRUE(TestShopConfigReference(SerializableGuid(Id)) == shop);
    EXPECT_FALSE(TestShopConfigReference() == shop);
    EXPECT_TRUE(TestShopConfigReference() == static_cast<const TestShopConfig*>(nullptr));

    // The empty reference has to come first: the unknown GUID below adds a report, after which the
    // check for no reports would fail.
    EXPECT_EQ(TestShopConfigReference().Get(configService), nullptr);
    EXPECT_TRUE(Reports("InvalidConfigId").empty()) << "an empty reference is silent";
    EXPECT_EQ(TestShopConfigReference(SerializableGuid("99999999999999999999999999999999")).Get(configService), nullptr);
    EXPECT_EQ(Reports("InvalidConfigId"), (std::vector<std::string>{"Could not load config with id: 99999999999999999999999999999999"}));
}

}  // namespace parlor::assetreferencetest
