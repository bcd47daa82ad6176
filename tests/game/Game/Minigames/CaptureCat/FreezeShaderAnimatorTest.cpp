/*
 * Checks which shader properties the freeze animator pushes to its material, and when the
 * full-screen feature counts as active. The first test gives the animator a material that logs
 * property names, then changes fields and compares the log after each tick. The second uses a real
 * feature and reads its active flag and its material's revision, while the animator is disabled,
 * hidden, shown again and destroyed.
 */
#include "Game/Minigames/CaptureCat/Views/FreezeShaderAnimator.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Rendering/FullScreenFreezeFeature.h"
#include "Rendering/ShaderMaterial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace parlor {
namespace {

// Remembers the name of every property set on it, in order.
class FreezeShaderRecordingMaterial final : public ShaderMaterial {
public:
    // Logs the name, then passes the value on, so the material still stores it and GetFloat can
    // read it back.
    void SetFloat(int id, float value) override {
        pushed.push_back(NameOf(id));
        ShaderMaterial::SetFloat(id, value);
    }
    void SetColor(int id, engine::Color value) override {
        pushed.push_back(NameOf(id));
        ShaderMaterial::SetColor(id, value);
    }
    // Returns the log and leaves it empty, so each check sees only what was pushed since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(pushed, {}); }

    std::vector<std::string> pushed;

private:
    // Finds the name by comparing ids with those of the eight known properties. Any other id
    // becomes "?", which makes the list comparisons fail.
    static std::string NameOf(int id) {
        for (const char* name : {FullScreenFreezeFeature::EnabledProperty, FullScreenFreezeFeature::PulseSpeedProperty,
                                 FullScreenFreezeFeature::MaskNoiseProperty, FullScreenFreezeFeature::MaskSizeProperty,
                                 FullScreenFreezeFeature::MaskContrastProperty, FullScreenFreezeFeature::AlphaProperty,
                                 FullScreenFreezeFeature::ColorProperty, FullScreenFreezeFeature::WaveProperty})
            if (ShaderMaterial::PropertyToId(name) == id) return name;
        return "?";
    }
};

class FreezeShaderAnimatorTest : public ::parlor::test::EngineTest {
protected:
    // The object's active state is set before the component is added, so with false the animator
    // begins its life on a hidden object.
    FreezeShaderAnimator& Add(bool active = true) {
        engine::GameObject* object = engine->Scenes().CreateScene("Freeze").CreateObject("FreezeLook");
        object->SetActive(active);
        return *object->AddComponent<FreezeShaderAnimator>();
    }
};

TEST_F(FreezeShaderAnimatorTest, PushesEveryTunableOnceThenOnlyThoseThatChangedBeyondTheTolerance) {
    FreezeShaderRecordingMaterial material;
    FreezeShaderAnimator& animator = Add();
    animator.SetFallbackMaterial(&material);
    Tick();
    // The order is part of the check: the material has to receive the eight properties in exactly
    // this sequence.
    EXPECT_EQ(material.Take(), (std::vector<std::string>{"_enabled", "_Pulse_Speed", "_Mask_Noise", "_Mask_Size", "_Mask_Contrast", "_Alpha",
                                                          "_Color", "_Wave"}));
    EXPECT_FLOAT_EQ(material.GetFloat(ShaderMaterial::PropertyToId("_Mask_Size")), 0.197f);
    Tick(3);
    EXPECT_TRUE(material.Take().empty()) << "nothing changed, nothing is pushed";

    struct Case {
        const char* name;
        std::function<void(FreezeShaderAnimator&)> change;
        std::vector<std::string> pushed;
    };
    // The first change adds 0.0000008, under the tolerance of a millionth, so nothing is pushed.
    // For the colour the squared difference counts: 1e-6 in red gives 1e-12, below 1e-10, while
    // 1e-4 in alpha gives 1e-8 and is pushed.
    const Case cases[] = {
        {"alpha within a millionth", [](FreezeShaderAnimator& a) { a.alpha += 2 * 0.0000004f; }, {}},
        {"alpha beyond it", [](FreezeShaderAnimator& a) { a.alpha += 0.001f; }, {"_Alpha"}},
        {"a zero pulse speed to the smallest float", [](FreezeShaderAnimator& a) { a.pulseSpeed = std::numeric_limits<float>::min(); }, {}},
        {"pulse speed and wave", [](FreezeShaderAnimator& a) { a.pulseSpeed = 1.5f; a.wave = 3; }, {"_Pulse_Speed", "_Wave"}},
        {"the colour's red by 1e-6 (squared below 1e-10)", [](FreezeShaderAnimator& a) { a.freezeColor.r += 0.000001f; }, {}},
        {"the colour's alpha by 1e-4 (squared 1e-8)", [](FreezeShaderAnimator& a) { a.freezeColor.a -= 0.0001f; }, {"_Color"}},
        {"mask noise, size and contrast", [](FreezeShaderAnimator& a) { a.maskNoise = 0.5f; a.maskSize = 0.3f; a.maskContrast = 0.2f; },
         {"_Mask_Noise", "_Mask_Size", "_Mask_Contrast"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases change the same animator in turn, so their order matters: each starts from the
        // values the previous ones left.
        c.change(animator);
        Tick();
        EXPECT_EQ(material.Take(), c.pushed);
    }

    animator.MarkAllDirty();
    Tick();
    EXPECT_EQ(material.Take().size(), 8u) << "marked dirty, everything goes again";
}

TEST_F(FreezeShaderAnimatorTest, TheFeatureIsActiveOnlyWhileTheAnimatorRunsEnabled) {
    auto feature = std::make_shared<FullScreenFreezeFeature>();
    FreezeShaderAnimator& animator = Add(false);
    // The effect object is the animator's own object, so activating the booster also shows the
    // object the animator sits on.
    animator.freezeEffectObject = engine::Ref<engine::GameObject>(&animator.GetGameObject());
    animator.SetTargetFeature(feature);
    Tick();
    EXPECT_FALSE(feature->IsActive()) << "hidden until the booster shows it";

    animator.ActivateBooster();
    // Read after the activation and before the tick, so the difference below counts the pushes of
    // that one tick.
    const uint64_t before = feature->PassMaterial().Revision();
    Tick();
    EXPECT_TRUE(feature->IsActive());
    EXPECT_EQ(feature->PassMaterial().Revision() - before, 8u) << "all eight properties reach the feature's material";
    const int enabled = ShaderMaterial::PropertyToId(FullScreenFreezeFeature::EnabledProperty);
    EXPECT_EQ(feature->PassMaterial().GetFloat(enabled), 1);

    animator.SetEnabled(false);
    Tick();
    EXPECT_FALSE(feature->IsActive());
    EXPECT_EQ(feature->PassMaterial().GetFloat(enabled), 0);
    // Taken after the tick that turned the enabled property to 0, since that write is expected.
    // From here on the number must stand still.
    const uint64_t disabled = feature->PassMaterial().Revision();
    animator.alpha = 5;
    Tick();
    EXPECT_EQ(feature->PassMaterial().Revision(), disabled) << "a disabled look pushes no tunables";

    animator.SetEnabled(true);
    Tick();
    EXPECT_TRUE(feature->IsActive());
    // The alpha of 5 set while disabled was not lost; it reaches the material once the animator is
    // enabled again.
    EXPECT_EQ(feature->PassMaterial().GetFloat(ShaderMaterial::PropertyToId(FullScreenFreezeFeature::AlphaProperty)), 5);

    // No tick follows before the check, so the feature has to be cleared by the deactivation
    // itself.
    animator.GetGameObject().SetActive(false);
    EXPECT_FALSE(feature->IsActive()) << "hiding the effect object clears the feature";
    animator.ActivateBooster();
    Tick();
    EXPECT_TRUE(feature->IsActive()) << "shown again, on again";
    // The animator reference dangles after this call. The feature is held by the test's own shared
    // pointer and can still be asked.
    engine->DestroyImmediate(&animator.GetGameObject());
    EXPECT_FALSE(feature->IsActive()) << "a scene that goes takes the look with it";
}

}  // namespace
}  // namespace parlor
