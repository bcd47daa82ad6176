/*
 * Places one text object in front of a camera and checks the draw item it yields for several
 * strings and scales. The same object and list are reused across the cases, so each case sets both
 * text and scale before building the list.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/world/BuildDrawList.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldText.h"

namespace engine {
namespace {

// A 1080 x 1920 window over a camera of size 5 at the origin: 192 pixels per world unit.
TEST(WorldTextTest, TextSitsUprightInItsBoxWithLettersScaledFromWorldUnitsToPixels) {
    Engine engine;
    Scene& scene = engine.Scenes().ActiveScene();
    scene.CreateObject("Camera")->AddComponent<Camera>();
    GameObject* object = scene.CreateObject("Counter");
    object->GetTransform().SetLocalPosition({1, 1, 0});
    auto* text = object->AddComponent<WorldText>();
    text->SetSize({1, 0.5f});
    text->SetFontSize(0.25f);
    text->SetColor({1, 0, 0, 1});
    DrawList list;

    struct Case {
        const char* text;
        float scale;
        std::size_t items;
    };
    // An empty string yields no item at all, and two letters still make a single item. The last
    // case doubles the scale to show that box and letters grow together.
    const Case cases[] = {{"", 1, 0}, {"3", 1, 1}, {"12", 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text->SetText(c.text);
        object->GetTransform().SetLocalScale({c.scale, c.scale, 1});
        BuildDrawList(engine, list, 1080, 1920);
        ASSERT_EQ(list.Items().size(), c.items);
        if (c.items == 0) continue;
        const DrawItem& item = list.Items().front();
        EXPECT_EQ(item.kind, DrawKind::Text);
        EXPECT_EQ(item.text, c.text);
        // The font size is in world units: 0.25 * 192 = 48 pixels at scale 1 and 96 at scale 2.
        EXPECT_NEAR(item.fontSize, 0.25f * 192 * c.scale, 0.01f);
        // Bottom-left then top-right of the box, y down: centred on (1, 1), 192 px a unit.
        EXPECT_NEAR(item.corners[0].x, 540 + 192 - 96 * c.scale, 0.01f);
        EXPECT_NEAR(item.corners[2].x, 540 + 192 + 96 * c.scale, 0.01f);
        // The centre is at pixel (732, 768). At scale 2 the half size is 192 by 96, so the corners
        // are (540, 864) and (924, 672).
        EXPECT_NEAR(item.corners[0].y, 960 - 192 + 48 * c.scale, 0.01f);
        EXPECT_NEAR(item.corners[2].y, 960 - 192 - 48 * c.scale, 0.01f);
        EXPECT_FLOAT_EQ(item.color.r, 1);
    }
}

}  // namespace
}  // namespace engine
