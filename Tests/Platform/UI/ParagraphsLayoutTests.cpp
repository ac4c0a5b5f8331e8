// Long text laid out a paragraph at a time comes out as one layout of the
// whole would: the same height, the same pixels where it is drawn, the
// same characters under a point.
#include <gtest/gtest.h>

#include <cairo.h>
#include <pango/pango.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/Text/ParagraphsLayout.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Tests/Platform/UI/PixelsDrawn.h"

namespace {

using Key = NSAttributedString::Key;

TextLayout::Style wrappedAt(CGFloat width) {
  TextLayout::Style style;
  style.font = UIFont::systemFont(16);
  style.numberOfLines = 0;
  style.lineBreakMode = NSLineBreakMode::byWordWrapping;
  style.width = width;
  return style;
}

NSAttributedString styled() {
  NSMutableAttributedString text;
  for (int i = 0; i < 12; ++i) {
    if (i > 0) text.append(NSAttributedString("\n"));
    text.append(NSAttributedString("Led a ", {{Key::font, UIFont::boldSystemFont(16)}}));
    text.append(NSAttributedString("migration of the payroll system, ",
                                   {{Key::font, UIFont::italicSystemFont(16)}}));
    text.append(NSAttributedString("twice, across " + std::to_string(i + 2) + " offices."));
  }
  return text;
}

// `count` one-letter runs, bold and italic by turns, `between` them: as
// pasted text without paragraph marks comes, a word far longer than a line.
NSAttributedString letterRuns(int count, const std::string& between = "") {
  NSMutableAttributedString text;
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !between.empty()) text.append(NSAttributedString(between));
    text.append(NSAttributedString(
        i % 2 ? "y" : "x",
        {{Key::font, i % 2 ? UIFont::italicSystemFont(16) : UIFont::boldSystemFont(16)}}));
  }
  return text;
}

// A letter with `count` accents, acute and circumflex by turns, each in a
// run of its own, bold and italic by turns: one character (no line breaks
// inside it) of thousands of runs, as a summary's `x<b>&#x301;</b><i>&#x302;
// </i>…` brings it.
NSAttributedString markedLetter(int count) {
  NSMutableAttributedString text{NSAttributedString("x")};
  for (int i = 0; i < count; ++i) {
    text.append(NSAttributedString(
        i % 2 ? "\u0302" : "\u0301",
        {{Key::font, i % 2 ? UIFont::italicSystemFont(16) : UIFont::boldSystemFont(16)}}));
  }
  return text;
}

// `count` letters, each with `marks` accents in runs of their own, bold
// and italic by turns: more runs than a line holds of any text but marks;
// a space after every `word` letters (0: none, one word).
NSAttributedString accentedLetters(int count, int word = 0, int marks = 8) {
  NSMutableAttributedString text;
  const int period = marks + 1;
  for (int i = 0; i < count * period; ++i) {
    if (word > 0 && i > 0 && i % (period * word) == 0) text.append(NSAttributedString(" "));
    text.append(NSAttributedString(
        i % period == 0 ? "x" : (i % 2 ? "\u0302" : "\u0301"),
        {{Key::font, i % 2 ? UIFont::italicSystemFont(16) : UIFont::boldSystemFont(16)}}));
  }
  return text;
}

// `count` letters of `marks` accents each, five letters to a run, bold and
// italic by turns, `between` the runs: words of letters a line holds as
// many of as of plain ones, though each is dozens of characters long.
NSAttributedString heavilyAccented(int count, int marks, const std::string& between) {
  std::string letter = "i";
  for (int i = 0; i < marks; ++i) letter += i % 2 ? "\u0302" : "\u0301";
  NSMutableAttributedString text;
  for (int i = 0; i < count; i += 5) {
    if (i > 0) text.append(NSAttributedString(between));
    std::string word;
    for (int j = i; j < std::min(count, i + 5); ++j) word += letter;
    text.append(NSAttributedString(
        word, {{Key::font, i % 10 ? UIFont::italicSystemFont(16) : UIFont::boldSystemFont(16)}}));
  }
  return text;
}

// `text` between words, in one paragraph.
NSAttributedString wordsAround(const NSAttributedString& text) {
  NSMutableAttributedString around{NSAttributedString("Backend-leaning ")};
  around.append(text);
  around.append(NSAttributedString(" and the rest."));
  return around;
}

// `count` people's emoji joined into one character by zero-width joiners,
// bold and italic by turns.
NSAttributedString joinedEmoji(int count) {
  const char* const people[] = {"\U0001F468", "\U0001F469", "\U0001F467", "\U0001F466"};
  NSMutableAttributedString text;
  for (int i = 0; i < count; ++i) {
    text.append(NSAttributedString(
        std::string(i > 0 ? "\u200D" : "") + people[i % 4],
        {{Key::font, i % 2 ? UIFont::italicSystemFont(16) : UIFont::boldSystemFont(16)}}));
  }
  return text;
}

// `count` times `words`, one paragraph.
NSAttributedString repeated(const std::string& words, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += words;
  return NSAttributedString(text);
}

// A paragraph of some `count` characters of a note in Hebrew that names
// people, places and posts in English, or (`leftToRight`) the reverse: a
// word of its own direction first, then mostly words of the other, so that
// many of its lines begin with a word running the other way.
NSAttributedString mixedDirections(int count, bool leftToRight = false) {
  const std::vector<std::string> words =
      leftToRight
          ? std::vector<std::string>{"Candidate ", "מהנדס ",  "בכיר ",   "Vellomar, ", "ראיון ",
                                     "שני ",       "offers ", "ובדיקת ", "המלצות ",    "מחר. "}
          : std::vector<std::string>{"מועמד ",      "Senior ",    "engineer ", "at ",
                                     "ראיון ",      "Vellomar, ", "שני ",      "offers ",
                                     "references ", "Tel Aviv. "};
  NSMutableAttributedString text{NSAttributedString(words[0])};
  for (std::size_t i = 1; text.length() < count; ++i) {
    text.append(NSAttributedString(words[1 + i % (words.size() - 1)]));
  }
  return text;
}

// `count` zero-width characters, each in a run of its own, bold and
// italic by turns: word joiners, zero-width spaces and soft hyphens by
// turns (`directionMarks`: left-to-right marks, between which no line can
// break), as a summary's `<b>&#x2060;</b><i>&#x200B;</i>…` brings them.
NSAttributedString zeroWidth(int count, bool directionMarks = false) {
  const char* const characters[] = {"\u2060", "\u200B", "\u00AD"};
  NSMutableAttributedString text;
  for (int i = 0; i < count; ++i) {
    text.append(NSAttributedString(
        directionMarks ? "\u200E" : characters[i % 3],
        {{Key::font, i % 2 ? UIFont::italicSystemFont(16) : UIFont::boldSystemFont(16)}}));
  }
  return text;
}

// A letter, then `count` left-to-right and right-to-left marks by turns,
// in one run: each mark a change of direction, all of it one line no
// break can cut, as wide as the letter; or a letter before every `period`
// of them.
NSAttributedString letterBeforeDirectionMarks(int count, int period = 0) {
  std::string text = "x";
  for (int i = 0; i < count; ++i) {
    if (period > 0 && i > 0 && i % period == 0) text += "x";
    text += i % 2 ? "\u200F" : "\u200E";
  }
  return NSAttributedString(text);
}

// `first`, then `then`: one paragraph.
NSAttributedString followedBy(const NSAttributedString& first, const NSAttributedString& then) {
  NSMutableAttributedString text(first);
  text.append(then);
  return NSAttributedString(text);
}

// `opening` (a bidirectional control left open: an override, an embedding
// or an isolate), then `count` times `words`, one paragraph.
NSAttributedString opened(const std::string& opening, const std::string& words, int count) {
  return NSAttributedString(opening + repeated(words, count).string());
}

// After a word, words between `opening` and `closing` (bidirectional
// controls), then words after them, one paragraph longer than a few
// stretches.
NSAttributedString closedAfterWords(const std::string& opening, const std::string& closing) {
  const std::string words = repeated("Senior engineer offers at Vellomar. ", 40).string();
  return NSAttributedString("Note " + opening + words + closing + " " + words);
}

// A word of `count` Arabic letters that join on either side, each with
// `harakat` vowel marks (in runs of their own, bold and italic by turns,
// where `styled`; on every `every`th letter alone), between words: a word
// longer than a line, each of its letters joined to the ones beside it.
NSAttributedString longArabicWord(int count, int harakat, bool styled = false, int every = 1) {
  const char* const letters[] = {"\u0628", "\u064A", "\u0633", "\u0645"};
  const char* const marks[] = {"\u0651", "\u064E", "\u0650"};
  NSMutableAttributedString text{NSAttributedString("\u0645\u0631\u062D\u0628\u0627 ")};
  for (int i = 0; i < count; ++i) {
    text.append(NSAttributedString(letters[i % 4]));
    for (int m = 0; m < (i % every ? 0 : harakat); ++m) {
      NSAttributedString::Attributes attributes;
      if (styled)
        attributes[Key::font] = m % 2 ? UIFont::italicSystemFont(16) : UIFont::boldSystemFont(16);
      text.append(NSAttributedString(marks[(i + m) % 3], attributes));
    }
  }
  text.append(NSAttributedString(" \u0645\u0631\u062D\u0628\u0627"));
  return text;
}

// A word of `count` letters of a script whose letters join on either side
// (`letters`, UTF-8), between words of the Latin script: a word longer
// than a line.
NSAttributedString longWordOf(const std::vector<std::string>& letters, int count) {
  std::string word = "Note ";
  for (int i = 0; i < count; ++i) word += letters[static_cast<std::size_t>(i) % letters.size()];
  return NSAttributedString(word + " end");
}

// `count` times `mark` (a mark of direction), after `first`, then `sum`:
// a stretch of nothing wide, then digits that run as the marks before them
// say.
NSAttributedString marksBeforeASum(const std::string& first, const std::string& mark, int count,
                                   const std::string& sum) {
  std::string marks = first;
  for (int i = 0; i < count; ++i) marks += mark;
  return NSAttributedString(marks + sum);
}

// `count` left-to-right and right-to-left overrides by turns, more than
// the algorithm keeps open, then `closed` of them closed, then words.
NSAttributedString deepOverrides(int count, int closed) {
  std::string text;
  for (int i = 0; i < count; ++i) text += i % 2 ? "\u202E" : "\u202D";
  for (int i = 0; i < closed; ++i) text += "\u202C";
  return NSAttributedString(text + repeated("Senior engineer offers at Vellomar. ", 80).string());
}

// Words of five right-to-left letters (Arabic, or `hebrew`) with two marks
// each (harakat, points), every mark in a run of its own, bold and italic
// by turns: more runs than a line holds of unmarked words.
NSAttributedString markedRightToLeftWords(int count, bool hebrew) {
  const char* const arabic[] = {"\u0628", "\u0633", "\u0645", "\u0646", "\u064A"};
  const char* const hebrewLetters[] = {"\u05D1", "\u05E9", "\u05DE", "\u05E0", "\u05DC"};
  const char* const marks[] = {hebrew ? "\u05BC" : "\u0651", hebrew ? "\u05B8" : "\u064E"};
  NSMutableAttributedString text;
  for (int i = 0; i < count; ++i) {
    if (i > 0 && i % 5 == 0) text.append(NSAttributedString(" "));
    text.append(NSAttributedString(hebrew ? hebrewLetters[i % 5] : arabic[i % 5]));
    for (int m = 0; m < 2; ++m) {
      text.append(NSAttributedString(
          marks[m], {{Key::font, m ? UIFont::italicSystemFont(16) : UIFont::boldSystemFont(16)}}));
    }
  }
  return text;
}

// `mark` (of the paragraph's direction), then `sequence` (code points, as
// Unicode's test of the bidirectional algorithm gives them) repeated to
// some 1,400 units: a paragraph of a few stretches, its seams among the
// sequence's brackets, digits and controls.
NSAttributedString repeatedSequence(const std::string& mark, const std::u32string& sequence) {
  std::string once;
  for (const char32_t point : sequence) {
    char bytes[6];
    once.append(bytes, static_cast<std::size_t>(g_unichar_to_utf8(point, bytes)));
  }
  std::string text = mark;
  for (std::size_t length = 1; length < 1400; length += sequence.size()) text += once;
  return NSAttributedString(text);
}

// Styled sentences in one long paragraph, spaced a few points apart.
NSAttributedString spacedStyledParagraph() {
  NSMutableAttributedString text;
  for (int i = 0; i < 40; ++i) {
    text.append(NSAttributedString("Led a ", {{Key::font, UIFont::boldSystemFont(16)}}));
    text.append(NSAttributedString("migration of the payroll system, ",
                                   {{Key::font, UIFont::italicSystemFont(16)}}));
    text.append(NSAttributedString("twice, across " + std::to_string(i + 2) + " offices. "));
  }
  NSParagraphStyle paragraph;
  paragraph.lineSpacing = 3;
  text.addAttribute(Key::paragraphStyle, paragraph, NSRange{0, text.length()});
  return text;
}

// `text` in `paragraph`'s style.
NSAttributedString inParagraphStyle(const NSAttributedString& text,
                                    const NSParagraphStyle& paragraph) {
  NSMutableAttributedString styledText(text);
  styledText.addAttribute(Key::paragraphStyle, paragraph, NSRange{0, styledText.length()});
  return NSAttributedString(styledText);
}

NSParagraphStyle spacedLines() {
  NSParagraphStyle paragraph;
  paragraph.lineSpacing = 3;
  return paragraph;
}

NSParagraphStyle justifiedLines() {
  NSParagraphStyle paragraph;
  paragraph.alignment = NSTextAlignment::justified;
  return paragraph;
}

struct Page {
  const char* name;
  NSAttributedString text;
  bool inPieces = false;  // a paragraph long enough to be laid out in pieces
};

void PrintTo(const Page& page, std::ostream* out) {
  *out << page.name;
}

class ParagraphsLayoutTest : public ::testing::TestWithParam<Page> {};

// A picture of the text drawn into the rows from `top`, `height` high, as
// ARGB bytes.
template <typename Draw>
std::string pictureOf(CGFloat top, CGFloat height, Draw draw) {
  const int width = 300;
  return pixelsDrawn(width, static_cast<int>(height), [&](CGContext& context) {
    context.translateBy(0, -top);
    context.clip(CGRect{0, top, static_cast<CGFloat>(width), height});
    draw(context);
  });
}

TEST_P(ParagraphsLayoutTest, ComesOutAsOneLayoutOfTheWhole) {
  const NSAttributedString& text = GetParam().text;
  const TextLayout whole(text, wrappedAt(280));
  const ParagraphsLayout paragraphs(text, wrappedAt(280));
  EXPECT_EQ(paragraphs.pieceCount() > paragraphs.paragraphCount(), GetParam().inPieces);

  EXPECT_NEAR(paragraphs.size().height, whole.size().height, 0.01);

  const auto drawnWhole = [&](CGContext& context) {
    whole.draw(context, {0, 0, 280, whole.size().height});
  };
  // The rows a third of the way down, drawn with only the paragraphs there
  // (compared whole: a picture's bytes say little printed).
  const CGFloat top = std::floor(whole.size().height / 3), height = 60;
  EXPECT_TRUE(pictureOf(top, height,
                        [&](CGContext& context) {
                          paragraphs.draw(context, {0, 0}, context.boundingBoxOfClipPath());
                        }) == pictureOf(top, height, drawnWhole))
      << "the rows from " << top;
  // All of them, where pieces meet too.
  const CGFloat all = std::ceil(whole.size().height);
  EXPECT_TRUE(pictureOf(0, all,
                        [&](CGContext& context) {
                          paragraphs.draw(context, {0, 0}, {0, 0, 300, all});
                        }) == pictureOf(0, all, drawnWhole))
      << "all rows";

  // Points all over it, a few to a line.
  for (CGFloat y = 1; y < all; y += 5) {
    for (const CGFloat x : {2.0, 61.0, 150.0, 277.0}) {
      EXPECT_EQ(paragraphs.characterIndex({x, y}), whole.characterIndex({x, y}, 280))
          << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ParagraphsLayoutTest,
    ::testing::Values(
        Page{"StyledRuns", styled()},
        Page{"EmptyParagraphsAndAFinalFeed",
             NSAttributedString("First paragraph of a note\n\nafter an empty one, long enough to "
                                "wrap over a second line at this width\n\nlast\n")},
        Page{"RightToLeftAndChinese",
             NSAttributedString("Recruiter notes\nمرحبا بكم في الشركة الجديدة اليوم\n"
                                "候选人已经完成了第二轮面试，等待反馈\nשלום עולם\nend")},
        Page{"CarriageReturnsAndParagraphSeparators",
             NSAttributedString("First\r\nsecond, long enough to wrap over a second line at "
                                "this width\rthird\u2029\u2029fourth\r\n\r")},
        // Long paragraphs, laid out in pieces.
        Page{"LongParagraphOfLetterRuns", letterRuns(1500), true},
        Page{"LongSpacedStyledParagraph", spacedStyledParagraph(), true},
        // One character longer than a stretch, drawn from its first
        // stretch: the rest lies past the line's end.
        Page{"AThousandEmojiJoinedIntoOne", joinedEmoji(1000)},
        Page{"LongRightToLeftParagraph", repeated("مرحبا بكم في الشركة الجديدة اليوم ", 60), true},
        // Lines of a paragraph that begin with a word running the other way
        // (in a font of its own, shorter than the line) run the paragraph's
        // way all the same and lie where its lines do; paragraphs of digits
        // and signs alone run as the paragraph before them (the first, as
        // the first with a letter).
        Page{"LongRightToLeftParagraphWithLatinWords", mixedDirections(2500), true},
        Page{"LongLeftToRightParagraphWithHebrewWords", mixedDirections(2500, true), true},
        Page{"ParagraphsOfDigitsBesideRightToLeftOnes",
             NSAttributedString(
                 "2024-05-01\nשלום, זה ראיון שני\n+972 3-555-0100\n\n17:30\nend\n42")},
        // Letters of many accents, a line of them longer than a stretch:
        // words wrap where they would in one layout, and a word longer
        // than a line is cut where it fills the line, whether the marks
        // share their letters' run or each have one of their own.
        Page{"WordsOfThirtyAccentsALetter", heavilyAccented(600, 30, " "), true},
        Page{"ThirtyAccentsALetterWithoutSpaces", heavilyAccented(600, 30, ""), true},
        Page{"WordsOfLettersWithAccentsInRunsOfTheirOwn", accentedLetters(2000, 5), true},
        Page{"LettersWithAccentsInRunsOfTheirOwnWithoutSpaces", accentedLetters(1000), true},
        Page{"SpacedWordsOfThirtyAccentsALetter",
             inParagraphStyle(heavilyAccented(600, 30, " "), spacedLines()), true},
        Page{"JustifiedWordsOfThirtyAccentsALetter",
             inParagraphStyle(heavilyAccented(600, 30, " "), justifiedLines()), true},
        // Zero-width characters no line ends within, in runs of their own:
        // one line, however many.
        Page{"StyledZeroWidthCharacters", zeroWidth(4000), true},
        Page{"ZeroWidthDirectionMarks", zeroWidth(4000, true), true},
        // A bidirectional control open at the start of a stretch runs on
        // into it: every line is reversed, embedded or isolated alike.
        Page{"OpenedByARightToLeftOverride",
             opened("‮", "Senior engineer offers at Vellomar. ", 80), true},
        Page{"OpenedByARightToLeftEmbedding",
             opened("‫", "Senior engineer offers at Vellomar. ", 80), true},
        Page{"OpenedByARightToLeftIsolate",
             opened("Note ⁧", "Senior engineer offers at Vellomar. ", 80), true},
        // A word longer than a line stays joined where a stretch begins
        // inside it.
        Page{"ArabicWordLongerThanALine", longArabicWord(1600, 0), true},
        Page{"ArabicWordWithHarakatLongerThanALine", longArabicWord(800, 1), true},
        Page{"ArabicWordWithStyledHarakatLongerThanALine", longArabicWord(600, 2, true), true},
        // Where a line inside such a word begins further from the letter
        // before it than the shaper looks back (marks between them), it
        // begins unjoined, as in one layout; a stretch that ends among a
        // letter's marks keeps that letter's joined form. A word running
        // against its paragraph's direction (N'Ko among Latin words), or
        // of a script no font here draws, keeps its lines as high as they
        // are in one layout.
        Page{"ArabicWordOfTenHarakatALetterLongerThanALine", longArabicWord(300, 10), true},
        Page{"ArabicWordOfThirtyHarakatALetterLongerThanALine", longArabicWord(120, 30), true},
        Page{"ArabicWordOfHarakatOnEveryFifthLetterLongerThanALine",
             longArabicWord(600, 21, false, 5), true},
        Page{"NKoWordLongerThanALine", longWordOf({"\u07D3", "\u07DE", "\u07DF", "\u07E1"}, 1500),
             true},
        Page{"MongolianWordLongerThanALine",
             longWordOf({"\u1820", "\u1828", "\u182A", "\u182E"}, 1200), true},
        Page{"SyriacWordLongerThanALine",
             longWordOf({"\u0712", "\u0713", "\u071F", "\u0721"}, 1200), true},
        // A first-strong isolate runs as its own first letters do past a
        // seam, though those there run the other way.
        Page{"LatinThenHebrewInAFirstStrongIsolate",
             NSAttributedString("Note \u2068Senior engineer " +
                                repeated("\u05DE\u05D4\u05E0\u05D3\u05E1 \u05D1\u05DB\u05D9"
                                         "\u05E8 \u05E8\u05D0\u05D9\u05D5\u05DF ",
                                         150)
                                    .string() +
                                "\u2069 end"),
             true},
        // Controls opened after a paragraph's first word, and closed, run on
        // into the stretches after them, and no further.
        Page{"ARightToLeftEmbeddingAfterTheFirstWord",
             opened("Note \u202B", "Senior engineer offers at Vellomar. ", 80), true},
        Page{"AClosedRightToLeftOverride", closedAfterWords("\u202E", "\u202C"), true},
        Page{"AClosedRightToLeftIsolate", closedAfterWords("\u2067", "\u2069"), true},
        // Overrides past the deepest the algorithm keeps open: those past it
        // are closed first.
        Page{"OverridesPastTheDeepest", deepOverrides(130, 6), true},
        // A stretch of marks of direction alone, nothing wide: the digits
        // after it run as the marks say.
        Page{"ArabicLetterMarksBeforeASum", marksBeforeASum("", "\u061C", 1024, "1+2"), true},
        Page{"RightToLeftMarksBeforeASum", marksBeforeASum("\u200E", "\u200F", 1023, "1 + 2"),
             true},
        // Right-to-left words whose marks are runs of their own, whose
        // stretches grow past a line.
        Page{"ArabicWordsWithStyledHarakat", markedRightToLeftWords(600, false), true},
        Page{"HebrewWordsWithStyledPoints", markedRightToLeftWords(600, true), true},
        // Brackets paired as one layout pairs them where a stretch begins or
        // ends among them: a pair that takes its direction from the letters
        // before it, not from those it holds (so the letters before a
        // stretch do not say how its first characters run); a pair cut by a
        // stretch's end; pairs in isolates nested past the deepest.
        Page{"BracketsThatTakeTheDirectionBeforeThem",
             repeatedSequence("\u200E", U"()\u2680(\u05D0)"), true},
        Page{"BracketPairsCutByAStretchsEnd",
             repeatedSequence("\u200E", U"(\u05D0a\u05D1)\u05D2()"), true},
        Page{"BracketsInIsolatesPastTheDeepest",
             repeatedSequence("\u200F", U"\u2066))\u0661(\u0627)"), true},
        // A digit after an embedding closes, where a stretch begins: it
        // takes the direction of the higher of the levels on either side.
        Page{"DigitsAfterClosedEmbeddings", repeatedSequence("\u200E", U"\u202Bx\u202C 1 "), true}),
    [](const ::testing::TestParamInfo<Page>& info) { return std::string(info.param.name); });

TEST(ParagraphsLayout, FindsAParagraphAmongThousands) {
  // Thousands of one-line paragraphs, one under the other.
  std::string many;
  for (int i = 0; i < 3000; ++i) many += "Paragraph " + std::to_string(i) + "\n";
  many.pop_back();
  const ParagraphsLayout paragraphs(NSAttributedString(many), wrappedAt(280));
  EXPECT_EQ(paragraphs.paragraphCount(), 3000u);
  const TextLayout one(NSAttributedString("Paragraph 0"), wrappedAt(280));
  EXPECT_NEAR(paragraphs.size().height, 3000 * one.size().height, 0.01);
  // The 2,000th paragraph's first character is under its top left corner.
  const auto index = paragraphs.characterIndex({1, 1999 * one.size().height + 2});
  ASSERT_TRUE(index.has_value());
  EXPECT_EQ(*index, static_cast<std::int64_t>(many.find("Paragraph 1999")));
}

// A paragraph of 16,000 styled runs, as pasted text without paragraph
// marks brings them, laid out in one layout would take Pango seconds, and
// as long again to shape where it is drawn; so would runs between which
// only carriage returns or paragraph separators stand, in one layout. It
// is laid out in pieces no longer than a few screens, of which a draw
// shapes only those it shows; a point where its last line begins finds a
// character there. So is a long paragraph whose lines often begin with a
// word running the other way, and one of letters with more accents than a
// line holds runs of any other text. One character of thousands of runs (a
// letter with its accents, emoji joined into one), which no line break can
// cut, would take as long: it is one line, drawn from its first stretch.
TEST(ParagraphsLayout, ALongStyledParagraphIsLaidOutAndDrawnInPieces) {
  const struct {
    const char* name;
    NSAttributedString text;
    std::size_t paragraphs;
    CGFloat lineStart = 1;       // where its lines begin
    std::int64_t lastLine = 40;  // the most characters its last line holds (0: all)
    std::size_t pieces = 0;      // its pieces, where few (0: more than ten)
  } cases[] = {
      {"16,000 runs", letterRuns(16000), 1},
      {"2,000 runs between carriage returns", letterRuns(2000, "\r"), 2000},
      {"2,000 runs between paragraph separators", letterRuns(2000, "\u2029"), 2000},
      {"2,000 runs between CR LF", letterRuns(2000, "\r\n"), 2000},
      {"right to left with Latin words", mixedDirections(16000), 1, 279},
      {"left to right with Hebrew words", mixedDirections(16000, true), 1},
      {"2,000 letters of eight accents each", accentedLetters(2000), 1, 1, 300},
      {"a letter with 16,000 accents", markedLetter(16000), 1, 1, 0, 1},
      {"16,000 emoji joined into one", joinedEmoji(16000), 1, 1, 0, 1},
      // The words before the letter and its accents on one line,
      // those after it on the next.
      {"words around a letter with 16,000 accents", wordsAround(markedLetter(16000)), 1, 1, 40, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const NSAttributedString& text = c.text;
    const ParagraphsLayout paragraphs(text, wrappedAt(280));
    EXPECT_EQ(paragraphs.paragraphCount(), c.paragraphs);
    EXPECT_LE(paragraphs.longestPiece(), 4096);
    if (c.pieces > 0) {
      EXPECT_EQ(paragraphs.pieceCount(), c.pieces);
    } else {
      EXPECT_GT(paragraphs.pieceCount(), 10u);
    }
    const CGFloat bottom = paragraphs.size().height;
    const auto index = paragraphs.characterIndex({c.lineStart, bottom - 2});
    ASSERT_TRUE(index.has_value());
    EXPECT_LT(*index, text.length());
    if (c.lastLine > 0) EXPECT_GT(*index, text.length() - c.lastLine);
    // The last rows drawn show its letters.
    const std::string picture = pictureOf(bottom - 40, 40, [&](CGContext& context) {
      paragraphs.draw(context, {0, 0}, context.boundingBoxOfClipPath());
    });
    EXPECT_NE(picture, std::string(picture.size(), '\0'));
  }
}

// Where each character of `text` (a letter with its marks, emoji joined
// into one) begins, by UTF-16 offset: true there, and at the text's end.
std::vector<bool> characterStarts(const NSAttributedString& text) {
  const std::string utf8 = text.string();
  const auto count = static_cast<std::size_t>(g_utf8_strlen(utf8.c_str(), -1));
  std::vector<PangoLogAttr> attrs(count + 1);
  pango_get_log_attrs(utf8.c_str(), static_cast<int>(utf8.size()), -1, pango_language_get_default(),
                      attrs.data(), static_cast<int>(attrs.size()));
  std::vector<bool> starts(static_cast<std::size_t>(text.length()) + 1, false);
  std::size_t unit = 0;
  const char* at = utf8.c_str();
  for (std::size_t i = 0; i <= count; ++i) {
    starts[unit] = attrs[i].is_cursor_position;
    if (i == count) break;
    unit += g_utf8_get_char(at) > 0xFFFF ? 2 : 1;
    at = g_utf8_next_char(at);
  }
  return starts;
}

// Where the layout ends a line that one layout of the whole goes on past
// (before a character longer than a stretch, or where a stretch grown as
// far as it may still holds no line's end), the next line begins at a
// character all the same, never between a letter and its marks or inside
// emoji joined into one: each piece, of one line or more, begins where
// the one before it ends and at a character, and so does each line, where
// a point beside its start finds it. And each piece draws what its
// characters laid out alone draw, none of them left out; but for one
// character longer than a stretch, drawn from its first stretch alone.
TEST(ParagraphsLayout, EveryLineBeginsAtACharacter) {
  const struct {
    const char* name;
    NSAttributedString text;
    bool drawnWhole = true;  // each piece draws all its characters
    bool wide = true;        // a point beside a line finds it (zero-wide: none)
  } cases[] = {
      {"words around a letter with 16,000 accents", wordsAround(markedLetter(16000)), false},
      {"words around 4,000 emoji joined into one", wordsAround(joinedEmoji(4000)), false},
      {"words of letters with 100 accents in runs of their own", accentedLetters(150, 5, 100)},
      {"letters with 100 accents in runs of their own", accentedLetters(150, 0, 100)},
      {"letters with 44 accents in runs of their own", accentedLetters(300, 0, 44)},
      {"words of thirty accents a letter", heavilyAccented(600, 30, " ")},
      {"thirty accents a letter without spaces", heavilyAccented(600, 30, "")},
      {"16,000 styled zero-width characters", zeroWidth(16000), true, false},
      {"16,000 zero-width direction marks", zeroWidth(16000, true), true, false},
      {"a letter before 2,000 marks of direction by turns", letterBeforeDirectionMarks(2000), true,
       false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ParagraphsLayout paragraphs(c.text, wrappedAt(280));
    const std::vector<bool> starts = characterStarts(c.text);
    ASSERT_GT(paragraphs.pieceCount(), 1u);
    std::int64_t end = 0;
    for (std::size_t index = 0; index < paragraphs.pieceCount(); ++index) {
      const NSRange piece = paragraphs.pieceRange(index);
      EXPECT_EQ(piece.location, end) << "piece " << index;
      EXPECT_TRUE(starts[static_cast<std::size_t>(piece.location)])
          << "piece " << index << " begins at " << piece.location;
      end = piece.upperBound();
      if (!c.drawnWhole || paragraphs.pieceHeight(index) <= 0) continue;
      // The piece alone, and its characters alone, with room above and
      // below for marks stacked high.
      const CGFloat top = paragraphs.pieceTop(index);
      const TextLayout alone(c.text.attributedSubstring(piece), wrappedAt(280));
      const auto drawnAlone = [&](CGContext& context) {
        alone.draw(context, {0, top, 280, alone.size().height});
      };
      const auto drawnPiece = [&](CGContext& context) {
        paragraphs.draw(context, {0, 0}, {0, top + 0.01, 300, 0});
      };
      EXPECT_TRUE(pictureOf(top - 200, 300, drawnPiece) == pictureOf(top - 200, 300, drawnAlone))
          << "piece " << index << " draws what its characters do";
    }
    EXPECT_EQ(end, c.text.length());
    for (CGFloat y = 0.5; y < paragraphs.size().height; y += 1) {
      const auto index = paragraphs.characterIndex({0.5, y});
      if (!c.wide && !index) continue;
      ASSERT_TRUE(index.has_value()) << y;
      EXPECT_TRUE(starts[static_cast<std::size_t>(*index)])
          << "the line at " << y << " begins at " << *index;
    }
  }
}

// What Pango shapes on its own in the text of `range`: its runs of
// attributes, cut where a letter's direction or script differs from the
// last one's (the texts below hold letters, marks of direction and marks
// alone).
std::int64_t runsShapedApart(const NSAttributedString& text, NSRange range) {
  std::int64_t runs = 0;
  text.enumerateAttributes(range,
                           [&](const NSAttributedString::Attributes&, NSRange, bool&) { ++runs; });
  const std::u16string& units = text.utf16();
  int direction = -1;
  GUnicodeScript script = G_UNICODE_SCRIPT_COMMON;
  for (std::int64_t at = range.location; at < range.upperBound(); ++at) {
    const char16_t unit = units[static_cast<std::size_t>(at)];
    const int own = unit == u'\u200F'                                     ? 1
                    : unit == u'\u200E' || (unit >= u'a' && unit <= u'z') ? 0
                                                                          : -1;
    const GUnicodeScript ownScript = g_unichar_get_script(unit);
    bool cut = false;
    if (ownScript != G_UNICODE_SCRIPT_COMMON && ownScript != G_UNICODE_SCRIPT_INHERITED) {
      cut = script != G_UNICODE_SCRIPT_COMMON && ownScript != script;
      script = ownScript;
    }
    if (own >= 0) {
      cut |= direction >= 0 && own != direction;
      direction = own;
    }
    runs += cut;
  }
  return runs;
}

// `count` Latin and Greek letters by turns, in one run of attributes: a
// word longer than a line, each of its letters of another script than the
// one before it, which Pango shapes apart.
NSAttributedString latinAndGreek(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += i % 2 ? "\u03B1" : "x";
  return NSAttributedString(text);
}

// `count` letters of `marks` accents each, acute and circumflex by turns,
// all in one run of attributes, without spaces: lines thousands of
// characters long of one run, which no break ends before the view's width.
NSAttributedString markedLettersInOneRun(int count, int marks) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += "i";
    for (int m = 0; m < marks; ++m) text += m % 2 ? "\u0302" : "\u0301";
  }
  return NSAttributedString(text);
}

// Whatever a line's breaks, a draw shapes no more for each line it shows
// than a few stretches hold (three stretches' characters and runs): where
// one layout of the whole would hold a line of thousands of runs or marks
// of direction, the line ends at that bound, and the stretch after it is
// laid out from one stretch again. Letters of 44 styled marks each make
// lines of 2,000 runs. A letter before thousands of marks of direction,
// each a run of Pango's own (which puts a line of mixed directions in
// order in the square of its runs), or before styled zero-width
// characters, makes a line no wider than the letter, which growing its
// stretch does not widen: it ends where one stretch does.
TEST(ParagraphsLayout, NoPieceHoldsMoreThanAFewStretches) {
  const struct {
    const char* name;
    NSAttributedString text;
    std::int64_t runs;  // the most one piece holds
  } cases[] = {
      {"letters of 44 styled marks each", accentedLetters(150, 0, 44), 3 * 128},
      // Runs cut where the script changes count as runs: a stretch holds no
      // more of them than of any other.
      {"Latin and Greek letters by turns", latinAndGreek(6000), 128 + 1},
      // A line of one run longer than a grown stretch ends where the grown
      // stretch does.
      {"letters of a hundred marks each in one run", markedLettersInOneRun(200, 100), 1},
      {"a letter before 6,000 marks of direction", letterBeforeDirectionMarks(6000), 128 + 1},
      {"a letter before every 1,024 marks of direction", letterBeforeDirectionMarks(6000, 1024),
       128 + 1},
      {"a letter before 6,000 styled zero-width characters",
       followedBy(NSAttributedString("x"), zeroWidth(6000)), 128 + 1},
      // Each stretch opens with the embeddings open at its start, those
      // past the deepest only as many as it closes.
      {"overrides past the deepest by thousands",
       followedBy(deepOverrides(6000, 3), repeated("Senior engineer offers at Vellomar. ", 200)),
       128 + 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ParagraphsLayout paragraphs(c.text, wrappedAt(280));
    EXPECT_LE(paragraphs.longestPiece(), 3 * 1024);
    for (std::size_t index = 0; index < paragraphs.pieceCount(); ++index) {
      EXPECT_LE(runsShapedApart(c.text, paragraphs.pieceRange(index)), c.runs) << "piece " << index;
    }
  }
}

// A piece that draws nothing (zero-width characters, marks of direction:
// nothing wide, nothing inked) is not shaped where it is drawn, wherever it
// lies in the rows drawn: below a line of text, or from a few points above
// the text, as the web view draws its page inside its margin. The rows come
// out as one layout of the whole draws them all the same.
TEST(ParagraphsLayout, APieceThatDrawsNothingIsNotShapedWhereverItLies) {
  const NSAttributedString line("Backend-leaning engineer, eight years.\n");
  const struct {
    const char* name;
    NSAttributedString text;
  } cases[] = {
      {"styled zero-width characters below a line", followedBy(line, zeroWidth(3000))},
      {"marks of direction below a line",
       followedBy(line, NSAttributedString(letterBeforeDirectionMarks(3000).string().substr(1)))},
      {"a letter before styled zero-width characters",
       followedBy(NSAttributedString("x"), zeroWidth(3000))}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ParagraphsLayout paragraphs(c.text, wrappedAt(280));
    const TextLayout whole(c.text, wrappedAt(280));
    const CGFloat all = std::ceil(whole.size().height);
    for (const CGRect& band : {CGRect{0, -8, 300, all + 8}, CGRect{0, 10, 300, all}}) {
      const std::vector<std::size_t> drawn = paragraphs.piecesDrawnIn(band);
      EXPECT_FALSE(drawn.empty());
      for (std::size_t index = 0; index < paragraphs.pieceCount(); ++index) {
        const bool meets = paragraphs.pieceTop(index) < band.maxY() &&
                           paragraphs.pieceTop(index) + paragraphs.pieceHeight(index) > band.minY();
        const TextLayout alone(c.text.attributedSubstring(paragraphs.pieceRange(index)),
                               wrappedAt(280));
        const bool inked = alone.size().width > 0 ||
                           alone.inkRect({0, 0, 280, alone.size().height}).size.width > 0;
        const bool shaped = std::find(drawn.begin(), drawn.end(), index) != drawn.end();
        if (meets || shaped) EXPECT_EQ(shaped, inked) << "piece " << index;
      }
    }
    EXPECT_TRUE(pictureOf(0, all, [&](CGContext& context) {
                  paragraphs.draw(context, {0, 0}, {0, -8, 300, all + 8});
                }) == pictureOf(0, all, [&](CGContext& context) {
                  whole.draw(context, {0, 0, 280, whole.size().height});
                }));
  }
}

}  // namespace

TEST(ParagraphsLayout, WhiteSpaceAtALinesEndHangsPastThePage) {
  // A line that fits with the space at its end left out keeps it on it,
  // past the width, and the page stays as wide as the view, for a bold run
  // among plain ones, one font, a paragraph's last line and a wrapped one.
  NSMutableAttributedString mixed(
      NSAttributedString("bold", {{Key::font, UIFont::boldSystemFont(16)}}));
  mixed.append(NSAttributedString(" clac rrrrrrrr cu/B>"));
  for (const NSAttributedString& words :
       {NSAttributedString(mixed), NSAttributedString("bold clac rrrrrrrr cu/B>")}) {
    const CGFloat natural = ParagraphsLayout(words, wrappedAt(0)).size().width;
    NSMutableAttributedString spaced(words);
    spaced.append(NSAttributedString(" "));
    ASSERT_GT(ParagraphsLayout(spaced, wrappedAt(0)).size().width, natural);
    NSMutableAttributedString twice(spaced);
    twice.append(spaced);
    for (const auto& [text, lines] :
         {std::pair{NSAttributedString(spaced), 1}, std::pair{NSAttributedString(twice), 2}}) {
      SCOPED_TRACE(text.string());
      const ParagraphsLayout page(text, wrappedAt(natural));
      EXPECT_EQ(page.size().height,
                lines * ParagraphsLayout(words, wrappedAt(natural)).size().height);
      EXPECT_LE(page.size().width, natural);
    }
  }
}

TEST(ParagraphsLayout, EmojiWrappedAtSpacesAreAsHighAsInOneLayout) {
  // Emoji between spaces, narrow enough that each line ends at a space
  // drawn in another font than the emoji before it, which makes the line
  // as high as both fonts together; then a paragraph right to left.
  const NSAttributedString text(
      "\U0001F469\U0001F3FD\u200D\U0001F4BB \U0001F1EC\U0001F1E7 "
      "\u2764\uFE0F\n\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD");
  EXPECT_NEAR(ParagraphsLayout(text, wrappedAt(40)).size().height,
              TextLayout(text, wrappedAt(40)).size().height, 0.01);
}
