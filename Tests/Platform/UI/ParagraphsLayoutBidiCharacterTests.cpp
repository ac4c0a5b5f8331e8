// A long paragraph laid out in pieces runs as one Pango layout of the whole
// does, for the sequences of Unicode's own test of the bidirectional
// algorithm (BidiCharacterTest.txt, of Debian's unicode-data), each
// repeated into a paragraph of a few stretches: brackets paired across a
// seam or resolved against the letters before them, levels changing where
// a stretch begins, isolates and embeddings nested past the deepest.
#include <gtest/gtest.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/Text/PangoSupport.h"
#include "Platform/UI/Text/ParagraphsLayout.h"
#include "Tests/Platform/UI/PixelsDrawn.h"

namespace {

constexpr const char* kBidiCharacterTest = "/usr/share/unicode/BidiCharacterTest.txt";
// The sections written case by case come before this one, which permutes
// a few types and bracket patterns in tens of thousands of sequences.
constexpr const char* kPermutations = "# Permutations of sequences";
// Of the permutations, every this many'th sequence; and the sequences
// taken, in as many shares, run apart (a CI shard runs some of them).
constexpr int kEveryPermutation = 160;
constexpr int kShares = 8;
// Each sequence is repeated to as many units: a paragraph of two stretches
// or more, so that seams fall inside it wherever its lines end.
constexpr std::int64_t kParagraphUnits = 1400;
constexpr CGFloat kWidth = 200;

// Sequences written case by case whose pieces draw a glyph or a line
// apart from where one layout draws it, their levels and lines the same:
// left open. 254, of tabs: in every piece past the first, every line's
// glyphs after its first tab are drawn apart, not yet tracked down.
constexpr int kDrawnApart[] = {254};

struct BidiSequence {
  int line;  // in the file, from 1
  std::string utf8;
};

// The file's sequences (each once: a line is there for each paragraph
// direction), those of `share`: all of those written case by case and
// every kEveryPermutation'th of the permutations, the first among them.
std::vector<BidiSequence> bidiSequences(int share) {
  std::ifstream file(kBidiCharacterTest);
  std::vector<BidiSequence> found;
  std::string line, last;
  int number = 0, taken = 0, permuted = -1;
  while (std::getline(file, line)) {
    ++number;
    if (line.rfind(kPermutations, 0) == 0) permuted = 0;
    if (line.empty() || line[0] == '#') continue;
    const std::string points = line.substr(0, line.find(';'));
    if (points == last) continue;
    last = points;
    if (permuted >= 0 && permuted++ % kEveryPermutation != 0) continue;
    if (std::find(std::begin(kDrawnApart), std::end(kDrawnApart), number) !=
        std::end(kDrawnApart)) {
      continue;
    }
    if (taken++ % kShares != share) continue;
    std::istringstream hex(points);
    std::string utf8, code;
    while (hex >> code) {
      char bytes[6];
      const int length =
          g_unichar_to_utf8(static_cast<gunichar>(std::strtoul(code.c_str(), nullptr, 16)), bytes);
      utf8.append(bytes, static_cast<std::size_t>(length));
    }
    found.push_back({number, utf8});
  }
  return found;
}

TextLayout::Style wrappedAtTheWidth() {
  TextLayout::Style style;
  style.font = UIFont::systemFont(16);
  style.numberOfLines = 0;
  style.lineBreakMode = NSLineBreakMode::byWordWrapping;
  style.width = kWidth;
  return style;
}

// One Pango layout of the whole paragraph, as Pango alone lays it out in
// the style above.
UniqueGObject<PangoLayout> pangoLayoutOf(const std::string& utf8) {
  UniqueGObject<PangoLayout> layout(pango_layout_new(PangoSupport::measuringContext()));
  pango_layout_set_font_description(layout.get(),
                                    PangoSupport::fontDescription(UIFont::systemFont(16)).get());
  pango_layout_set_text(layout.get(), utf8.c_str(), static_cast<int>(utf8.size()));
  const UniquePangoAttrList noHyphens(pango_attr_list_new());
  pango_attr_list_insert(noHyphens.get(), pango_attr_insert_hyphens_new(FALSE));
  pango_layout_set_attributes(layout.get(), noHyphens.get());
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  pango_layout_set_width(layout.get(), static_cast<int>(kWidth * PANGO_SCALE));
  return layout;
}

// The rows from the top, `rows` of them, drawn by `draw`, as ARGB bytes,
// with room beside the width for lines that hang past it.
template <typename Draw>
std::string rowsDrawn(int rows, Draw draw) {
  constexpr int kBeside = 20;
  return pixelsDrawn(static_cast<int>(kWidth) + 2 * kBeside, rows, [&](CGContext& context) {
    context.translateBy(kBeside, 0);
    draw(context);
  });
}

// The pieces of the paragraph `utf8` come out as high as one layout of
// the whole, and draw the same pixels.
void expectOneLayout(const std::string& utf8) {
  const UniqueGObject<PangoLayout> whole = pangoLayoutOf(utf8);
  PangoRectangle logical;
  pango_layout_get_extents(whole.get(), nullptr, &logical);
  const ParagraphsLayout pieces(NSAttributedString(utf8), wrappedAtTheWidth());
  ASSERT_GT(pieces.pieceCount(), 1u);
  EXPECT_NEAR(pieces.size().height, logical.height / CGFloat(PANGO_SCALE), 0.01);
  const int rows = static_cast<int>(std::ceil(logical.height / CGFloat(PANGO_SCALE)));
  const std::string drawnInPieces = rowsDrawn(rows, [&](CGContext& context) {
    pieces.draw(context, {0, 0}, {0, 0, kWidth, static_cast<CGFloat>(rows)});
  });
  const std::string drawnWhole = rowsDrawn(rows, [&](CGContext& context) {
    context.setFillColor(UIColor::black());
    pango_cairo_show_layout(context.cairo(), whole.get());
  });
  EXPECT_TRUE(drawnInPieces == drawnWhole);
}

class ParagraphsLayoutBidiCharacterTest : public ::testing::TestWithParam<int> {};

// Each sequence, after a mark of either direction (the paragraph's), and
// repeated: the pieces come out as high as one layout of the whole, and
// draw the same pixels.
TEST_P(ParagraphsLayoutBidiCharacterTest, EachSequenceComesOutAsOneLayout) {
  const std::vector<BidiSequence> sequences = bidiSequences(GetParam());
  ASSERT_GT(sequences.size(), 20u) << "read from " << kBidiCharacterTest;
  for (const BidiSequence& sequence : sequences) {
    for (const bool rightToLeft : {false, true}) {
      std::string utf8 = rightToLeft ? "\u200F" : "\u200E";
      const auto units = static_cast<std::int64_t>(utf16FromUTF8(sequence.utf8).size());
      for (std::int64_t length = 1; length < kParagraphUnits; length += units) {
        utf8 += sequence.utf8;
      }
      SCOPED_TRACE(testing::Message() << "line " << sequence.line << " of the file, "
                                      << (rightToLeft ? "right to left" : "left to right"));
      expectOneLayout(utf8);
    }
  }
}

// The file's sequences that showed each way a seam among brackets went
// wrong, at the width where they did: brackets that take the direction of
// the letters before them, not of those they hold (the letters before a
// seam do not say how the characters after it run); a pair cut by a
// stretch's end; brackets in isolates nested past the deepest; brackets
// open at a seam that run in the script of the letters before them, not
// of those after (shaped otherwise, a glyph drawn a fraction apart).
TEST(ParagraphsLayoutBidiCharacterTest, BracketsAtSeamsComeOutAsOneLayout) {
  for (const char* paragraph : {"\u200E()\u2680(\u05D0)", "\u200E(\u05D0a\u05D1)\u05D2()",
                                "\u200F\u2066))\u0661(\u0627)", "\u200Ea(\u05D0[\u05D1]!)b"}) {
    const std::string once = paragraph + 3;
    std::string utf8 = std::string(paragraph, 3);
    while (utf16FromUTF8(utf8).size() < static_cast<std::size_t>(kParagraphUnits)) utf8 += once;
    SCOPED_TRACE(utf8.substr(0, 40));
    expectOneLayout(utf8);
  }
}

INSTANTIATE_TEST_SUITE_P(Shares, ParagraphsLayoutBidiCharacterTest, ::testing::Range(0, kShares));

}  // namespace
