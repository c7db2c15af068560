// The yardstick for the game's start: an SDL window that shows one picture through OpenGL, and nothing else.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr,
                     "Usage: pimlo-bare-window PICTURE\nShows the picture in a 1280x720 window until closed.\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "pimlo-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window =
        SDL_CreateWindow("Bare window", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_Texture* picture = renderer ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
    if (!picture) {
        std::fprintf(stderr, "pimlo-bare-window: %s\n", SDL_GetError());
        return 1;
    }

    // Redrawn 60 times a second, on the game's own beat, so that the CPU figures compare too: a fixed pause after
    // each frame would let the bare window draw fewer frames than the game as soon as drawing takes any time.
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 next = SDL_GetPerformanceCounter();
    for (bool open = true; open;) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT) open = false;
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        next += frequency / 60;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < next)
            SDL_Delay(Uint32((next - now) * 1000 / frequency));
        else
            next = now; // Behind: start afresh rather than hurry.
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
