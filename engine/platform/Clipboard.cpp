/*
 * Keeps a copied text in the process and mirrors it to the desktop clipboard while SDL's video
 * subsystem is up.
 */
#include "engine/platform/Clipboard.h"

#include <SDL2/SDL.h>

namespace engine {

namespace {

std::string& LocalText() {
    static std::string text;
    return text;
}

bool HasDesktopClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void Clipboard::SetText(std::string_view text) {
    // The local copy is written first because SDL needs a null-terminated string, which a
    // string_view does not promise.
    LocalText().assign(text);
    if (HasDesktopClipboard()) SDL_SetClipboardText(LocalText().c_str());
}

std::string Clipboard::GetText() {
    if (HasDesktopClipboard()) {
        if (char* text = SDL_GetClipboardText()) {
            std::string copy = text;
            SDL_free(text);
            return copy;
        }
    }
    return LocalText();
}

}  // namespace engine
