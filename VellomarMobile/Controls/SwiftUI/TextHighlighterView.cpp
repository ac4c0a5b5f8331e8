/*
 * Splits the sentence at the phrase and joins the pieces again with the phrase styled between
 * them.
 */
#include "VellomarMobile/Controls/SwiftUI/TextHighlighterView.h"

#include <utility>

#include "Platform/Foundation/String.h"

TextHighlighterView::TextHighlighterView(std::string text, std::string highlight, Font font,
                                         Color color)
    : text(std::move(text)),
      highlight(std::move(highlight)),
      font(std::move(font)),
      color(std::move(color)) {}

std::vector<std::string> TextHighlighterView::splitText() const {
  if (highlight.empty()) return {text};
  return componentsSeparatedBy(text, highlight);
}

AnyView TextHighlighterView::body() const {
  const std::vector<std::string> pieces = splitText();
  // One occurrence gives two pieces, even at an end: "ab" split at "b" gives "a" and "". No
  // occurrence gives one piece and two give three.
  if (pieces.size() != 2) return Text::verbatim(text);
  return Text::verbatim(pieces[0]) + Text::verbatim(highlight).font(font).foregroundColor(color) +
         Text::verbatim(pieces[1]);
}
