/*
 * Checks hints in a fully booted level, where time passes by ticking frames and the one player
 * move is the collect of an item. Hinted gathers the outlined widgets afresh at each call,
 * TickUntilHinted runs frames until that list is no longer empty, and Collect makes the move that
 * has to stop a pulse. Both tests boot, start and settle the level before they wait for a hint.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMHintWidget.h"
#include "engine/core/Transform.h"
#include "engine/world/MeshRenderer2D.h"
#include "game/Game/Minigames/TripleMatch/TRMFieldBootFixture.h"

namespace parlor::triplematch {
namespace {

// The hint through the real level: the shipped idle time (5 s), the field's and the tray's item
// widgets, the collect of a tap.
class TRMHintBootTest : public test::TRMFieldBootTest {
public:
    TRMGameWidget* Game() { return Installer()->GetGameObject().GetComponentInChildren<TRMGameWidget>(true); }
    TRMModelContainer* Level() { return SceneService<TRMModelContainer>(); }
    // The item widgets, on the field or in the tray, whose hint outline is on.
    std::vector<TRMGameFieldItemWidget*> Hinted() {
        std::vector<TRMGameFieldItemWidget*> hinted;
        for (TRMGameFieldItemWidget* item : Installer()->GetGameObject().GetComponentsInChildren<TRMGameFieldItemWidget>(true))
            if (item->IsHintActive()) hinted.push_back(item);
        return hinted;
    }
    bool TickUntilHinted(int frames) {
        return TickUntil([this] { return !Hinted().empty(); }, frames);
    }
    void Collect(int kind) {
        // The field check passes over items that have already left the field, so two calls with
        // one kind take two different items. The failure below is reached only when no item
        // matched.
        for (TRMGameFieldItemWidget* item : Items()->GameItems())
            if (static_cast<int>(item->ItemType()) == kind && Level()->IsOnField(item->ItemModel().get())) {
                Game()->TryCollectItem(*item);
                Tick(40);
                return;
            }
        ADD_FAILURE() << "no item of kind " << kind;
    }
};

TEST_F(TRMHintBootTest, AnIdlePlayerSeesATripleOfTheFieldPulseAndACollectStopsIt) {
    Boot(PileLevel());
    StartLevel();
    Settle();
    auto* hints = dynamic_cast<TRMHintWidget*>(Game()->HintWidget());
    ASSERT_NE(hints, nullptr) << "the level's view holds the real hint widget";
    EXPECT_TRUE(hints->IsActive());
    EXPECT_TRUE(Hinted().empty());
    ASSERT_TRUE(TickUntilHinted(6 * 60));
    // The wait ends at the first outlined item, so 20 more frames give the rest of the set time to
    // join before the count of three.
    Tick(20);
    std::vector<TRMGameFieldItemWidget*> pulsing = Hinted();
    ASSERT_EQ(pulsing.size(), 3u);
    EXPECT_TRUE(std::ranges::all_of(pulsing, [&](auto* item) { return item->ItemType() == pulsing.front()->ItemType(); }));
    const engine::Vector3 grown = pulsing.front()->Renderer()->GetGameObject().GetTransform().LocalScale();
    EXPECT_GT(grown.x, 1.0f);

    Collect(5);
    EXPECT_TRUE(Hinted().empty()) << "the collect cancelled the pulse";
    for (TRMGameFieldItemWidget* item : pulsing) EXPECT_EQ(item->Renderer()->GetGameObject().GetTransform().LocalScale().x, 1.0f);
    // At 60 frames a second the 40 frames inside Collect and these 240 make 280, still short of
    // the 300 that an idle time of 5 s takes.
    EXPECT_FALSE(TickUntilHinted(4 * 60)) << "a new idle time starts at the collect";
}

TEST_F(TRMHintBootTest, ATrayAssistedSetPulsesTheItemsWaitingInTheTray) {
    Boot(PileLevel());
    StartLevel();
    Settle();
    // No kind reaches three, so no triple forms and all five stay in the tray, as the count below
    // confirms.
    for (const int kind : {3, 4, 4, 5, 5}) Collect(kind);  // five in the tray: 3 once, 4 and 5 twice, all junk
    ASSERT_EQ(Level()->ElementsCountInTray(), 5);
    ASSERT_TRUE(TickUntilHinted(6 * 60));
    Tick(30);
    int inTray = 0;
    for (TRMGameFieldItemWidget* item : Hinted()) inTray += Level()->ItemsInTray.ContainsItem(item->ItemModel().get());
    EXPECT_GE(inTray, 1) << "members waiting in the tray pulse with the field ones";
}

}  // namespace
}  // namespace parlor::triplematch
