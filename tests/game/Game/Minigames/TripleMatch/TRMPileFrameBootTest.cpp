/*
 * Boots the game on a shipped level, lets the pile settle and compares rows on the screen: the top
 * of an item against the bottom of the goals bar, its underside against the middle of the tray.
 * The level's text gets the fixture's id before the boot. Positions pass through the field
 * camera's picture and then the dynamic camera, so a fault in either projection moves the rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayPlatformWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayWidget.h"
#include "Ui/Hud/LevelObjectivesUiWidget.h"
#include "engine/assets/TextFile.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "game/Game/Minigames/TripleMatch/TRMFieldBootFixture.h"

namespace parlor::triplematch::test {
namespace {

// A shipped level played through the real boot: once its pile has come to rest and the camera
// has framed it, every item shows below the HUD's goals bar and above the tray.
class TRMPileFrameBootTest : public TRMFieldBootTest {
protected:
    // The number is padded to the twelve digits of the id's last group, so 27 ends in
    // 000000000027. The id is 36 characters, which with its terminator fits the buffer.
    static std::string ShippedLevel(int number) {
        char uuid[40];
        std::snprintf(uuid, sizeof uuid, "c1070000-0000-4000-8000-%012d", number);
        const fs::path path = fs::path(PARLOR_ASSETS_DIR) / "StreamingAssets/Configs/TripleMatch" / ("TripleMatch_" + std::string(uuid) + ".json");
        std::string text = engine::TextFile::TryRead(path).value_or("");
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method returns a
        // string. A missing file therefore records a failure and goes on with empty text.
        EXPECT_FALSE(text.empty()) << path;
        const std::size_t at = text.find(uuid);
        if (at != std::string::npos) text.replace(at, std::string(uuid).size(), LevelUuid);
        return text;
    }

    template <class T>
    T* InLoadedScenes() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            for (engine::GameObject* root : scene->RootObjects())
                if (T* found = root->GetComponentInChildren<T>(false)) return found;
        return nullptr;
    }

    void ExpectFramed(int number) {
        Boot(ShippedLevel(number));
        StartLevel();
        Settle();
        Tick(360);  // the camera frames the pile as it rests, and again once the last item has stopped
        const engine::Camera& camera = *Installer()->_cameraDynamic.Get();
        const TRMFieldCamera& projection = *SceneService<TRMFieldCamera>();
        // Screen rows, y down.
        auto row = [&](engine::Vector3 world, float up) {
            const engine::Vector2 picture = projection.Picture(world);
            return camera.WorldToScreenPoint({picture.x, picture.y + up}).y;
        };
        const LevelObjectivesUiWidget* goals = InLoadedScenes<LevelObjectivesUiWidget>();
        ASSERT_NE(goals, nullptr);
        float goalsBottom = 0;
        for (const engine::Vector2 corner : goals->GetGameObject().GetComponent<engine::RectTransform>()->GetWorldCorners())
            goalsBottom = std::max(goalsBottom, corner.y);  // the canvas's world is the window's, y down
        const TRMTrayWidget& tray = *Installer()->GetGameObject().GetComponentInChildren<TRMTrayWidget>(true);
        ASSERT_FALSE(tray.Platforms().empty());
        const float trayMiddle = row(tray.Platforms().front()->GetTransform().Position(), 0);
        // Fails early if the bar does not lie above the tray, since no item could then meet both
        // bounds below.
        ASSERT_LT(goalsBottom, trayMiddle);
        for (const TRMGameFieldItemWidget* item : Items()->GameItems()) {
            const float size = item->Model3D().size;
            // The item's size serves as its reach above and below its centre. The upper edge must
            // not rise past the bar, and the lower one must not sink past the tray's middle.
            EXPECT_GE(row(item->GetTransform().Position(), size), goalsBottom) << "under the goals bar: item " << item->SpawnIndex();
            EXPECT_LE(row(item->GetTransform().Position(), -size), trayMiddle) << "in the tray: item " << item->SpawnIndex();
        }
    }
};

TEST_F(TRMPileFrameBootTest, TheTwentySeventhLevelsPileRestsBetweenTheGoalsAndTheTray) { ExpectFramed(27); }
TEST_F(TRMPileFrameBootTest, TheTallestShippedPileRestsBetweenTheGoalsAndTheTray) { ExpectFramed(30); }

}  // namespace
}  // namespace parlor::triplematch::test
