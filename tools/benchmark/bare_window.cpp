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

    // Redrawn at about 60 frames a second, as the game is, so that the CPU figures compare too.
    for (bool open = true; open;) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT) open = false;
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
