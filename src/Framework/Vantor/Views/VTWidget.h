#pragma once

#include "Framework/Vantor/Views/VTView.h"

namespace parlor {

// Base of the reusable widgets placed in screens, popups and levels; a view by another name, so
// that widget helpers can ask for one.
template <class TParam>
class VTWidget : public VTView<TParam> {};

}  // namespace parlor
