/*
 * Makes the shared screen on the first call to main().
 */
#include "Platform/UI/UIScreen.h"

UIScreen& UIScreen::main() {
  static UIScreen screen;
  return screen;
}
