#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ParticleEmitter;
}  // namespace engine

namespace parlor::capturecat {

// One link of the chain drawn across a seam between two blocks of a combined group.
class CtcCombinedChainWidget : public VTWidget<VoidType> {
public:
    static constexpr const char* TemplateKey = "CaptureCat/CombinedChain";
    // The same template under the catalogue address the config's chain reference names.
    static constexpr const char* TemplateAsset = "0c7c0000bb0040008000000000000001";
    static constexpr const char* LinkSprite = "ctc_chain_link";

    void Setup();
    // The link snaps: its picture goes and its particles burst.
    void PlayBreak();
    bool IsBroken() const;

    engine::Ref<engine::GameObject> _chainVisuals;
    engine::Ref<engine::ParticleEmitter> _breakParticles;

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}
};

}  // namespace parlor::capturecat
