// The floor for the desktop program's start-up: a bare SDL2 program that opens a window of the same
// size, presents one frame with the default renderer, and waits to be closed. Reports its first frame as
// the game does (VX_FIRST_FRAME_FD), so vx-startup-probe measures both alike.
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Log("vx-bare-window: %s", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", 10, 8, 512, 500, 0);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) {
        SDL_Log("vx-bare-window: %s", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (const char* fd = std::getenv("VX_FIRST_FRAME_FD")) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const std::string line =
            std::to_string(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec) + "\n";
        if (::write(std::atoi(fd), line.data(), line.size()) < 0) {
            return 1;
        }
    }
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
