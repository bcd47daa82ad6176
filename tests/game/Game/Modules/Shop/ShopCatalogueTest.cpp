/*
 * Checks the shop's configs without booting the game: how a product forms its price, which fields
 * remote overrides may change, and how a layout gathers products from its sections. The price
 * cases run twice, under the current locale and under a comma-decimal one, because number
 * formatting that follows the locale would change the text. The layout tests queue configs in the
 * fixture, call Start to load them, and then ask the layout for its list.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Modules/Shop/ShopPageLayoutConfig.h"
#include "Game/Modules/Shop/ShopProductConfig.h"
#include "support/MetaGameFixture.h"

namespace parlor::shopcataloguetest {

using nlohmann::json;

// A decimal comma and a dot for thousands, as a German machine formats numbers.
class CommaNumpunct : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds the character with value 3, not the digit '3', which means groups of three
    // digits. A stream that follows this locale would write 1234.56 as 1.234,56.
    std::string do_grouping() const override { return "\3"; }
};

// Runs with the machine's locale switched to German numbers: the global C++ locale always, the C
// locale too where the machine has de_DE.
class GermanLocale {
public:
    // The std::locale takes ownership of the facet and deletes it with its last copy.
    // std::locale::global returns the locale it replaces, which is kept here for the destructor.
    GermanLocale() : _previous(std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct))) {
        // A null name asks for the current C locale without changing it. The result is copied
        // because later setlocale calls may overwrite the returned buffer.
        if (const char* c = std::setlocale(LC_ALL, nullptr)) _previousC = c;
        // The spelling of the name differs between systems, so the first accepted one wins. If
        // none is installed the C locale stays as it was and the C++ locale alone is German.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
            if (std::setlocale(LC_ALL, name)) break;
    }
    // Installing a named C++ locale also sets the C locale, so the saved C name is put back last.
    ~GermanLocale() {
        std::locale::global(_previous);
        std::setlocale(LC_ALL, _previousC.c_str());
    }

private:
    std::locale _previous;
    std::string _previousC = "C";
};

ShopProductConfig Product(int cents, std::optional<ShopStoreMetadata> metadata = std::nullopt) {
    ShopProductConfig product;
    product.PriceInUsdCents = cents;
    product.StoreMetadata = std::move(metadata);
    return product;
}

ShopStoreMetadata Metadata(double price, std::string text, std::string currency) {
    ShopStoreMetadata metadata;
    metadata.LocalizedPrice = price;
    metadata.LocalizedPriceString = std::move(text);
    metadata.IsoCurrencyCode = std::move(currency);
    return metadata;
}

TEST(ShopPriceTest, PricesShowTheStoresTextOrTheCentsAsDollarsWhateverTheMachinesLocale) {
    struct Case {
        ShopProductConfig product;
        std::string text;
        double value;
        std::string currency;
    };
    // The cases fix the format: cents are padded to two digits (5 gives $0.05), thousands are not
    // grouped, and the minus sign stands before the dollar sign. A store price of 0.0 is a real
    // price and shows the store's text, unlike the 0.01 placeholder.
    const std::vector<Case> cases = {
        {Product(499), "$4.99", 4.99, "USD"},
        {Product(1999), "$19.99", 19.99, "USD"},
        {Product(123456), "$1234.56", 1234.56, "USD"},
        {Product(5), "$0.05", 0.05, "USD"},
        {Product(0), "$0.00", 0.0, "USD"},
        {Product(-250), "-$2.50", -2.5, "USD"},
        // The store's placeholder price counts as none, but its currency is still the store's.
        {Product(299, Metadata(0.01, "0,01 \xE2\x82\xAC", "EUR")), "$2.99", 2.99, "EUR"},
        {Product(299, Metadata(3.49, "3,49 \xE2\x82\xAC", "EUR")), "3,49 \xE2\x82\xAC", 3.49, "EUR"},
        {Product(299, Metadata(0.0, "Free", "GBP")), "Free", 0.0, "GBP"},
    };
    for (bool german : {false, true}) {
        // The optional ends with each pass of the outer loop, so the previous locale is back
        // before the next test runs, even when expectations fail.
        std::optional<GermanLocale> locale;
        if (german) locale.emplace();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text + (german ? " (German locale)" : ""));
            EXPECT_EQ(c.product.LocalizedPrice(), c.text);
            EXPECT_DOUBLE_EQ(c.product.LocalizedPriceValue(), c.value);
            EXPECT_EQ(c.product.IsoCurrencyCode(), c.currency);
        }
    }
}

TEST(ShopOverridesTest, EveryScalarAndReferenceIsOverridableButTheRewardsAreNot) {
    ShopProductConfig product;
    product.ReadJson(json::parse(R"({"SkuId": "coins", "PurchaseLimit": 1,
        "Rewards": [{"Config": "49b19bdaf362b4cbd880f352a4c98d7d", "Amount": 500}]})"));
    // A copy, not a reference, so the later comparison would notice a change made inside the
    // product.
    const ResourceCollection rewards = product.Rewards;
    ASSERT_EQ(rewards.Count(), 1u);
    product.ApplyOverrides(json::parse(R"({"IsHidden": true, "SkuId": "coins_v2", "ProductName": "Coins!",
        "PurchaseLimit": 3, "PriceInUsdCents": 249, "Prefab": "0123456789abcdef0123456789abcdef",
        "MainProductSprite": "fedcba9876543210fedcba9876543210",
        "Rewards": [{"Config": "49b19bdaf362b4cbd880f352a4c98d7d", "Amount": 99999}]})"));
    EXPECT_TRUE(product.IsHidden);
    EXPECT_EQ(product.SkuId, "coins_v2");
    EXPECT_EQ(product.ProductName, "Coins!");
    EXPECT_EQ(product.PurchaseLimit, 3);
    EXPECT_EQ(product.LocalizedPrice(), "$2.49");
    EXPECT_EQ(product.Prefab.Uuid(), SerializableGuid("0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(product.MainProductSprite.Uuid(), SerializableGuid("fedcba9876543210fedcba9876543210"));
    EXPECT_EQ(product.Rewards, rewards);

    // The element pairs a usable SkuId with a PurchaseLimit of the wrong type. Finding the old
    // SkuId afterwards shows that overrides apply as a whole or not at all.
    EXPECT_ANY_THROW(product.ApplyOverrides(json::parse(R"({"SkuId": "x", "PurchaseLimit": "many"})")));
    EXPECT_EQ(product.SkuId, "coins_v2") << "a bad element changes nothing";
}

// The catalogue as the config service loads it.
class ShopLayoutTest : public test::MetaGameTest {
protected:
    static constexpr const char* Layout = "1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a";
    static constexpr const char* SectionA = "2a2a2a2a2a2a2a2a2a2a2a2a2a2a2a2a";
    static constexpr const char* SectionB = "2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b";
    // An id that no test gives to a config, so looking it up finds nothing.
    static constexpr const char* Missing = "0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e";

    void AddProduct(const std::string& name, const std::string& id, bool hidden = false) {
        // Queues the config for loading, so it has to be called before Start. The name doubles as
        // the SkuId, which is what the expected lists compare.
        extraConfigs.push_back({name, id, "ShopProductConfig", {{"SkuId", name}, {"IsHidden", hidden}}});
    }
    std::vector<std::string> ListedSkus() {
        std::vector<std::string> skus;
        // Asks the layout again on each call, so a change to its sections after Start shows in the
        // next list.
        for (const ShopProductConfig* product : configService->GetConfig<ShopPageLayoutConfig>(Guid::Parse(Layout))->GetAllProducts())
            skus.push_back(product->SkuId);
        return skus;
    }
};

TEST_F(ShopLayoutTest, TheLayoutListsItsSectionsProductsInOrderLeavingOutHiddenAndUnloadedOnes) {
    AddProduct("first", "3a3a3a3a3a3a3a3a3a3a3a3a3a3a3a3a");
    AddProduct("hidden", "3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b", true);
    AddProduct("second", "3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c");
    AddProduct("third", "3d3d3d3d3d3d3d3d3d3d3d3d3d3d3d3d");
    extraConfigs.push_back({"SectionA", SectionA, "ShopPageSectionConfig",
                            {{"Products", {"3a3a3a3a3a3a3a3a3a3a3a3a3a3a3a3a", "3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b", Missing,
                                           "3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c"}}}});
    extraConfigs.push_back({"SectionB", SectionB, "ShopPageSectionConfig", {{"Products", {"3d3d3d3d3d3d3d3d3d3d3d3d3d3d3d3d"}}}});
    extraConfigs.push_back({"Layout", Layout, "ShopPageLayoutConfig", {{"Sections", {SectionA, SectionB}}}});
    Start();
    EXPECT_EQ(ListedSkus(), (std::vector<std::string>{"first", "second", "third"}));

    // Alters the loaded layout in place. An unknown product inside a section was skipped above,
    // whereas an unknown section makes the whole listing throw.
    configService->GetConfig<ShopPageLayoutConfig>(Guid::Parse(Layout))->Sections.emplace_back(SerializableGuid(Missing));
    EXPECT_THROW(ListedSkus(), std::runtime_error) << "a section that names nothing is a broken asset";
}

}  // namespace parlor::shopcataloguetest
