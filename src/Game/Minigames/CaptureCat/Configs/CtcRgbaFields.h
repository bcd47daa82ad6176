#pragma once

#include "Utilities/Serialization/RgbaFields.h"

namespace parlor::capturecat {

using CtcRgbaFields = RgbaFields;

}  // namespace parlor::capturecat
