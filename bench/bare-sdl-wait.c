/* The yardstick of the window figures: a bare SDL2 program with the game's window (1280x960,
   a 640x350 streaming texture scaled into it) that waits 100 ms per call on its event queue.

     bare-sdl-wait [redraw]

   With "redraw" it also fills and shows the texture again at every key typed, as a game that
   redraws once a key does. Ends on SDL_QUIT or SIGTERM. */
#include <SDL.h>
#include <signal.h>
#include <stdint.h>

static volatile sig_atomic_t stop = 0;

static void on_term(int sig) {
    (void)sig;
    stop = 1;
}

static void show(SDL_Renderer* renderer, SDL_Texture* texture, uint32_t* pixels, uint32_t colour) {
    for (int i = 0; i < 640 * 350; ++i) pixels[i] = colour + (uint32_t)(i & 0xff);
    SDL_UpdateTexture(texture, NULL, pixels, 640 * 4);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, NULL, NULL);
    SDL_RenderPresent(renderer);
}

int main(int argc, char** argv) {
    int redraw = argc > 1 && SDL_strcmp(argv[1], "redraw") == 0;
    signal(SIGTERM, on_term);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1280, 960, SDL_WINDOW_RESIZABLE);
    if (window == NULL) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == NULL) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == NULL) return 1;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                             SDL_TEXTUREACCESS_STREAMING, 640, 350);
    static uint32_t pixels[640 * 350];
    uint32_t colour = 0x0000a8u;
    show(renderer, texture, pixels, colour);
    SDL_StartTextInput();
    while (!stop) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 100) == 0) continue;
        do {
            if (event.type == SDL_QUIT) stop = 1;
            if (redraw && event.type == SDL_KEYDOWN) {
                colour ^= 0x00a800u;
                show(renderer, texture, pixels, colour);
            }
        } while (SDL_PollEvent(&event) != 0);
    }
    SDL_Quit();
    return 0;
}
