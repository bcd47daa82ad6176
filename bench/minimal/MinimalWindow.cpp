// The least a window can cost: SDL2 opens a 540 x 960 window with a renderer (the flags the game
// asks for), then clears and presents N frames (--frames N, default 1). The peer of the game's
// whole-process window figures. With --rect it also fills one opaque 160 x 160 square, as the
// game's first frame draws one, so the first draw's cost in the GL driver shows apart from the
// clear's. With --software it asks for SDL's 2D software renderer drawing straight into the
// window's framebuffer, as the game does on a machine without a GPU.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    long frames = 1;
    bool rect = false, software = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atol(argv[++i]);
        else if (std::strcmp(argv[i], "--rect") == 0) rect = true;
        else if (std::strcmp(argv[i], "--software") == 0) software = true;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "minimal window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // as the game's renderer asks
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The framebuffer hint as the game gives it: otherwise SDL streams the surface through GL.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Uint32 flags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, flags) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "minimal window: %s\n", SDL_GetError());
        return 1;
    }
    for (long frame = 0; frame < frames; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 30, 30, 40, 255);
        SDL_RenderClear(renderer);
        if (rect) {
            const SDL_Rect square{190, 320, 160, 160};
            SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
            SDL_RenderFillRect(renderer, &square);
        }
        SDL_RenderPresent(renderer);
        if (frames > 1) SDL_Delay(1);  // as the game's counted window runs do
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
