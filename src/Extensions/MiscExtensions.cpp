/*
 * Passes the text straight on to the engine's clipboard.
 */
#include "Extensions/MiscExtensions.h"

#include "engine/platform/Clipboard.h"

namespace parlor {

void MiscExtensions::CopyToClipboard(std::string_view s) { engine::Clipboard::SetText(s); }

}  // namespace parlor
