/*
 * Holds the default palette for arrows and their helper lines, and turns a grid direction into the
 * head's rotation. Drawing code reads the colours through getters, while Fields shows the same
 * members to a serialisation visitor under their asset names.
 */
#pragma once

#include "Utilities/Serialization/RgbaFields.h"
#include "Utilities/Vector2Int.h"
#include "engine/core/Math.h"

namespace parlor::arrowsaway {

// The arrows' colours by state and what marks them (a hint, a mistake), and their helper lines'.
struct ARAArrowViewConfig {
    engine::Color _helperColor{0.5f, 0.5f, 0.5f, 1};
    // Starts equal to _mistakeColor but is a separate field, so changing one leaves the other as
    // it was.
    engine::Color _helperMistakeColor{0.5450981f, 0, 0, 1};
    engine::Color _color{1, 1, 1, 1};
    engine::Color _selectedColor{0, 0, 1, 1};
    engine::Color _hintColor{0, 1, 0, 1};
    engine::Color _magicWandColor{1, 0.92156863f, 0.015686275f, 1};
    engine::Color _blockerColor{1, 0, 0, 1};
    engine::Color _mistakeColor{0.5450981f, 0, 0, 1};

    engine::Color HelperColor() const { return _helperColor; }
    engine::Color HelperMistakeColor() const { return _helperMistakeColor; }
    engine::Color Color() const { return _color; }
    engine::Color SelectedColor() const { return _selectedColor; }
    engine::Color HintColor() const { return _hintColor; }
    engine::Color MagicWandColor() const { return _magicWandColor; }
    engine::Color BlockerColor() const { return _blockerColor; }
    engine::Color MistakeColor() const { return _mistakeColor; }

    // Degrees about the screen axis that turn the head, drawn pointing up, along `direction`.
    static float GetRotationZ(Vector2Int direction) {
        // Expects a unit direction along one axis. The y tests come first, so a diagonal counts as
        // vertical: (1, 1) gives 0, not -90. Whatever matches no test gets the angle for left,
        // including (0, 0) and longer vectors such as (0, 2).
        if (direction.y == -1) return 180;
        if (direction.y == 1) return 0;
        if (direction.x == 1) return -90;
        return 90;
    }

    template <class V>
    void Fields(V& v) {
        // The wrappers stand between the colours and the visitor; each must stay paired with the
        // key of the member it wraps.
        RgbaFields helper{_helperColor}, helperMistake{_helperMistakeColor}, color{_color}, selected{_selectedColor},
            hint{_hintColor}, wand{_magicWandColor}, blocker{_blockerColor}, mistake{_mistakeColor};
        v("_helperColor", helper);
        v("_helperMistakeColor", helperMistake);
        v("_color", color);
        v("_selectedColor", selected);
        v("_hintColor", hint);
        v("_magicWandColor", wand);
        v("_blockerColor", blocker);
        v("_mistakeColor", mistake);
    }
};

}  // namespace parlor::arrowsaway
