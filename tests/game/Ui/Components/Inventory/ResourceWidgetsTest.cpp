/*
 * Checks what a resource cell writes as its amount and how a collection turns its entries into
 * cells. The fixture starts the widget environment, and its helper makes a cell from the template
 * and calls Setup inside the creation callback, so the text can be read as soon as the cell is
 * returned. The collection is built by hand instead: it gets its views and context first, then
 * Setup with the entries, and Prepare returns the task that tells when the cells are ready.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ui/Components/Inventory/ResourceCollectionWidget.h"
#include "Ui/Components/Inventory/ResourceDataWidget.h"
#include "engine/ui/Text.h"
#include "support/MetaWidgetsFixture.h"

namespace parlor::resourcewidgetstest {

using C = ResourceConfigConstants;

constexpr const char* CellAsset = "ce11ce11ce11ce11ce11ce11ce11ce11";

class ResourceWidgetsTest : public test::MetaWidgetsTest {
protected:
    void SetUp() override { StartWidgets(); }
    ResourceDataWidget* Cell(const ResourceData& resource) {
        return Make<ResourceDataWidget>(MetaWidgetTemplates::ResourceCell, [resource](ResourceDataWidget& cell) { cell.Setup(resource); });
    }
};

TEST_F(ResourceWidgetsTest, ACellShowsTheAmountOrTheDurationOfATimedItemInItsLargestUnit) {
    struct Case {
        SerializableGuid resource;
        int amount;
        std::string shown;
    };
    // A timed item shows its duration, so the amount of 2 appears nowhere in its text. A larger
    // unit takes over only above one whole unit and is cut down to whole numbers: one hour stays
    // "60m", 90 minutes become "1h", a day stays "24h" and two days become "2d".
    const std::vector<Case> cases = {
        {C::Coins, 0, ""},
        {C::Coins, 25, "25"},
        {C::MinigameLifeEndless30min, 2, "30m"},
        {C::MinigameLifeEndless1h, 2, "60m"},
        {SerializableGuid(Endless90min), 2, "1h"},
        {C::MinigameLifeEndless2h, 2, "2h"},
        {SerializableGuid(EndlessDay), 2, "24h"},
        {SerializableGuid(EndlessTwoDays), 2, "2d"},
        {SerializableGuid(TimedBooster), 3, "3"},
    };
    for (const Case& c : cases) {
        ResourceDataWidget* cell = Cell(ResourceData(c.resource, c.amount));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->AmountText()->GetText(), c.shown) << c.resource.ToString() << " x" << c.amount;
    }

    ResourceDataWidget* cell = Cell(ResourceData(C::Coins, 25));
    cell->Setup(ResourceData::Empty);
    Tick();
    EXPECT_EQ(cell->AmountText()->GetText(), "25") << "a cell for nothing keeps what it showed";
}

TEST_F(ResourceWidgetsTest, ACollectionMakesOneCellPerEntryInOrderAndAnEmptyOneIsReadyAtOnce) {
    // The collection finds its cell template by asset key, so the key must be registered before
    // Prepare needs it.
    RegisterTemplateAsset(CellAsset, &MetaWidgetTemplates::BuildResourceCell);
    engine::GameObject* row = canvas->CreateChild("Row");
    row->EnsureRectTransform();
    engine::GameObject* container = row->CreateChild("Cells");
    container->EnsureRectTransform();
    auto* collection = row->AddComponent<ResourceCollectionWidget>();
    collection->SetViews(ResourceDataWidgetReference(SerializableGuid(CellAsset)), container);
    collection->InitAbstract(Context());

    collection->Setup({});
    engine::Task<void> empty = collection->Prepare();
    EXPECT_TRUE(empty.IsCompletedSuccessfully());
    EXPECT_EQ(container->ChildCount(), 0u);

    collection->Setup(ResourceCollection({ResourceData(C::Coins, 25), ResourceData(SerializableGuid(BoosterA), 2),
                                          ResourceData(C::MinigameLifeEndless30min, 1)}));
    engine::Task<void> ready = collection->Prepare();
    // Ten frames is the limit, so a load that never ends fails the assertion below instead of
    // hanging the run.
    for (int i = 0; i < 10 && !ready.IsCompleted(); ++i) Tick();
    ASSERT_TRUE(ready.IsCompletedSuccessfully());
    std::vector<std::string> shown;
    for (ResourceDataWidget* cell : container->GetComponentsInChildren<ResourceDataWidget>(true)) shown.push_back(cell->AmountText()->GetText());
    EXPECT_EQ(shown, (std::vector<std::string>{"25", "2", "30m"}));
}

}  // namespace parlor::resourcewidgetstest
