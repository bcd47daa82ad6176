#pragma once

#include <memory>
#include <string>

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace parlor::triplematch {

struct TRMTrayPlatformParam {
    int Index = 0;
    int Total = 0;
};

// The visible pad of one tray slot, a skeletal object with short reactions to an item landing on
// it or moved onto it, a loop while it is the last free slot, and the tray's eject. Its bone is
// spread by its slot, so the pads of a row fan out a little.
class TRMTrayPlatformWidget : public VTWidget<TRMTrayPlatformParam> {
public:
    static constexpr float DefaultBoneOffset = 0.003f;

    struct Template {
        engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
        std::string itemAddedAnimation;
        std::string itemMovedAnimation;
        std::string lastCellAnimation;
        std::string playOnEjectAnimation;
        std::string boneName;
        float boneOffset = DefaultBoneOffset;
    };
    // Set by the object template.
    void SetTemplate(Template value) { _template = std::move(value); }
    const Template& GetTemplate() const { return _template; }

    void Setup(int index, int total) { SetParams(std::make_shared<TRMTrayPlatformParam>(TRMTrayPlatformParam{index, total})); }

    // Nothing for an empty name; otherwise replaces track 0's animation.
    void PlayAnimation(const std::string& animationName, bool loop = false);
    void PlayItemAdded() { PlayAnimation(_template.itemAddedAnimation); }
    void PlayItemMoved() { PlayAnimation(_template.itemMovedAnimation); }
    void PlayOnEject() { PlayAnimation(_template.playOnEjectAnimation); }
    void PlayLastCell() { PlayAnimation(_template.lastCellAnimation, true); }
    // Fades track 0 out over 0.1 s.
    void StopLastCell();

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override;

private:
    Template _template;
};

}  // namespace parlor::triplematch
