#pragma once

#include <string>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"

// A sentence with one phrase in it emphasised in its own font and colour
// ("We sent a link to ann@example.com"), as one text that wraps as a
// single paragraph. The phrase is emphasised only when it occurs exactly
// once (letter case counts); otherwise the sentence shows plain. Texts are
// shown as given (callers localise them); the plain parts take the font and
// colour that the surrounding view sets.
class TextHighlighterView : public View {
 public:
  explicit TextHighlighterView(std::string text, std::string highlight = "",
                               Font font = DeclarativeFonts::textTitle(),
                               Color color = DeclarativeColors::brandPrimary());

  AnyView body() const override;

  std::string text;
  std::string highlight;
  Font font;
  Color color;

 private:
  // The pieces of `text` around each occurrence of `highlight` (empty pieces
  // kept), or `text` alone when the highlight is empty.
  std::vector<std::string> splitText() const;
};
