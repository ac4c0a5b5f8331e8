/*
 * Reads and writes the pasteboard's text through SDL's clipboard functions.
 */
#include "Platform/Window/DesktopPasteboard.h"

#include <SDL_clipboard.h>
#include <SDL_stdinc.h>

std::optional<std::string> DesktopPasteboard::string() const {
  if (!SDL_HasClipboardText()) return std::nullopt;
  char* text = SDL_GetClipboardText();
  if (!text) return std::nullopt;
  // The caller owns SDL's buffer, so it is copied, then freed.
  std::string result(text);
  SDL_free(text);
  return result;
}

void DesktopPasteboard::setString(std::optional<std::string> text) {
  SDL_SetClipboardText(text ? text->c_str() : "");
}
