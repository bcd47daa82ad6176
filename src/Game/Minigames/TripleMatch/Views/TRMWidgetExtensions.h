/*
 * Gives each triple-match widget a named factory type by applying one shared class template to it,
 * so call sites use a short alias rather than the template itself. The widgets are only
 * forward-declared, which keeps this header light: including it pulls in none of their
 * definitions. A new widget needs both a declaration and an alias here.
 */
#pragma once

#include "Framework/Vantor/Views/VTWidgetExtensions.h"

namespace parlor::triplematch {

// Incomplete types are enough, because naming a template specialization in an alias does not
// instantiate it. Instantiation happens where a caller uses the factory.
class ObjectSpawnerWidget;
class TRMGameFieldItemSelectionWidget;
class TRMGameFieldItemsWidget;
class TRMGameFieldItemWidget;
class TRMGameFieldWallsWidget;
class TRMGameFieldWidget;
class TRMGameTimerWidget;
class TRMGameTutorialWidget;
class TRMGameWidget;
class TRMHintWidget;
class TRMLevelObjectivesWidget;
class TRMSfxWidget;
class TRMTouchWidget;
class TRMTrayItemContainerWidget;
class TRMTrayPlatformWidget;
class TRMTrayWidget;
// A separate class from TRMGameTutorialWidget above, with an alias of its own; the similar names
// select different factory types.
class TRMTutorialWidget;

// The factory of each triple-match widget: its template instantiated through the object-template
// factory and set up with the widget's own Setup arguments before it shows. A caller includes
// the widget's header as well.
using ObjectSpawnerWidgetExtensions = VTWidgetExtensions<ObjectSpawnerWidget>;
using TRMGameFieldItemSelectionWidgetExtensions = VTWidgetExtensions<TRMGameFieldItemSelectionWidget>;
using TRMGameFieldItemsWidgetExtensions = VTWidgetExtensions<TRMGameFieldItemsWidget>;
using TRMGameFieldItemWidgetExtensions = VTWidgetExtensions<TRMGameFieldItemWidget>;
using TRMGameFieldWallsWidgetExtensions = VTWidgetExtensions<TRMGameFieldWallsWidget>;
using TRMGameFieldWidgetExtensions = VTWidgetExtensions<TRMGameFieldWidget>;
using TRMGameTimerWidgetExtensions = VTWidgetExtensions<TRMGameTimerWidget>;
using TRMGameTutorialWidgetExtensions = VTWidgetExtensions<TRMGameTutorialWidget>;
using TRMGameWidgetExtensions = VTWidgetExtensions<TRMGameWidget>;
using TRMHintWidgetExtensions = VTWidgetExtensions<TRMHintWidget>;
using TRMLevelObjectivesWidgetExtensions = VTWidgetExtensions<TRMLevelObjectivesWidget>;
using TRMSfxWidgetExtensions = VTWidgetExtensions<TRMSfxWidget>;
using TRMTouchWidgetExtensions = VTWidgetExtensions<TRMTouchWidget>;
using TRMTrayItemContainerWidgetExtensions = VTWidgetExtensions<TRMTrayItemContainerWidget>;
using TRMTrayPlatformWidgetExtensions = VTWidgetExtensions<TRMTrayPlatformWidget>;
using TRMTrayWidgetExtensions = VTWidgetExtensions<TRMTrayWidget>;
using TRMTutorialWidgetExtensions = VTWidgetExtensions<TRMTutorialWidget>;

}  // namespace parlor::triplematch
