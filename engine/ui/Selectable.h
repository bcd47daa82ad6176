#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"

namespace engine {

class Graphic;

// Base of the controls a player presses: an interactable flag and a colour tint of the target
// graphic for the normal, hovered, pressed and disabled states. A control is interactable when
// its own flag is set and every canvas group above it allows interaction.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    // Multiplied into the target graphic's colour in each state.
    struct ColorBlock {
        Color normal = Color::White();
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // The own flag and the canvas groups above.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    State CurrentState() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    Selectable() = default;
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    // Canvas groups may change at any time; the tint follows them once per frame.
    void LateUpdate(float dt) override;
    void ApplyTint();

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    bool _pressed = false;
    bool _hovered = false;
    Color _baseColor;
    std::optional<Color> _written;  // the colour last written, to notice changes made by others
    State _appliedState = State::Normal;
};

}  // namespace engine
