#include <gtest/gtest.h>

#include "Framework/Vantor/Configs/ConfigTypeRegistry.h"
#include "Game/Core/Camera/GameCameraConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "support/BootSceneFixture.h"

namespace parlor::tutorialframeboottest {

class TutorialFrameBootTest : public test::BootSceneTest {};

TEST_F(TutorialFrameBootTest, TheRunningGameReadsBoardCameraTunings) {
    Build();
    Tick();
    EXPECT_NE(Find<ConfigService>().Types().Find(typeid(GameCameraConfig)), nullptr);
}

}  // namespace parlor::tutorialframeboottest
