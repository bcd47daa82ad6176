#pragma once

#include <string>

#include "Utilities/SerializableGuid.h"
#include "support/FixtureGameTest.h"

namespace engine {
class Text;
}

namespace parlor {
class ContextBase;
}

namespace parlor::test {

// The fixture game playing its level, with helpers for the level-end popups: resources, lives,
// the scene's context and the popups' texts.
class LevelEndPopUpsTest : public FixtureGameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    ContextBase& Scene();
    void Grant(const SerializableGuid& resource, int amount);
    void Spend(const SerializableGuid& resource, int amount);
    int Amount(const SerializableGuid& resource);
    void DrainLives();
    // The manager's level counts as lost after this.
    void Fail();
    bool IsOpen(const std::string& screenId);
    // The top window once it is `screenId` and shown, cast to its view.
    template <class TView>
    TView* Top(const std::string& screenId) {
        return dynamic_cast<TView*>(PopUp(screenId));
    }
    static std::string TextOf(const engine::Text* text);
    int EventsNamed(const std::string& name, const std::string& field = {}, const std::string& value = {});
};

}  // namespace parlor::test
