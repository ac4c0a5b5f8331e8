/* The window's first frame's peer: linked as the loader peer is, against
   every shared library the app names or loads when first used, it opens an SDL2 window of the app's
   size (390 x 844 points at scale 1) as the desktop host opens it, fills its
   surface with one colour, shows that frame and ends, so that its start is
   the loader's, the display connection's and the window's share of the app's
   first frame in the window. */
#include <SDL.h>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Window peer", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, 390, 844, SDL_WINDOW_SHOWN);
  if (!window) return 1;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return 1;
  SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 242, 242, 247));
  if (SDL_UpdateWindowSurface(window) != 0) return 1;
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
