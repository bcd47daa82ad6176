#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeshInfo.h"

namespace engine {

// A Text laid out as one quad per character that effects (entrance animations, wobbles) may move
// before each draw. Each draw lays the text out afresh, runs the pre-render listeners on that
// mesh, and draws it: as a plain Text while no listener changed it, else character by character
// (placed, scaled and faded; the backends do not turn single glyphs, so rotation is not drawn).
// Layout follows the text service when it is the current measurer; otherwise lines break at
// "\n" only.
class RichText : public Text {
public:
    // The mesh of the last layout, with the listeners' changes.
    const TextMeshInfo& TextInfo() const { return _mesh; }
    // Lays the text out now and runs the listeners, as a draw would.
    void ForceMeshUpdate() const;
    Signal<TextMeshInfo&>& PreRender() { return _preRender; }

    void Populate(DrawList& list, float alpha) const override;

private:
    void BuildMesh() const;

    Signal<TextMeshInfo&> _preRender;
    mutable TextMeshInfo _mesh;
    mutable TextMeshInfo _laidOut;  // before the listeners ran
};

}  // namespace engine
