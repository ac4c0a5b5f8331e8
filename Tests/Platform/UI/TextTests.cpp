// Fonts, attributed text and labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Text/PangoSupport.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Platform/UI/Text/TextLayoutCache.h"
#include "Platform/UI/UIGraphicsImageRenderer.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UITextInput.h"
#include "Platform/UI/UITextView.h"
#include "Tests/Platform/UI/Printing.h"

namespace {

using Key = NSAttributedString::Key;

TEST(FontTest, WeightsMapOntoTheFaceScale) {
  const std::pair<UIFont::Weight, int> cases[] = {
      {UIFont::Weight::ultraLight(), 100}, {UIFont::Weight::thin(), 200},
      {UIFont::Weight::light(), 300},      {UIFont::Weight::regular(), 400},
      {UIFont::Weight::medium(), 500},     {UIFont::Weight::semibold(), 600},
      {UIFont::Weight::bold(), 700},       {UIFont::Weight::heavy(), 800},
      {UIFont::Weight::black(), 900},
  };
  for (const auto& [weight, number] : cases)
    EXPECT_EQ(weight.numericWeight(), number) << weight.rawValue;
  EXPECT_TRUE(UIFont::boldSystemFont(12).isBold());
  EXPECT_TRUE(UIFont::systemFont(12).withTraits(UIFont::Traits::italic()).isItalic());
  EXPECT_EQ(UIFont::systemFont(12).familyName(), "Inter");
  EXPECT_EQ(UIFont::named("No Such Family", 12), std::nullopt);
}

TEST(FontTest, MetricsScaleWithSize) {
  // Prepared as a program's start prepares them (again is harmless).
  UIFont::prepareFonts();
  UIFont::prepareFonts();
  const UIFont small = UIFont::systemFont(10), large = UIFont::systemFont(20);
  EXPECT_GT(small.ascender(), 0);
  EXPECT_LT(small.descender(), 0);
  EXPECT_NEAR(large.lineHeight(), 2 * small.lineHeight(), 1e-6);
  EXPECT_GT(large.lineHeight(), large.ascender() - large.descender() - 1e-6);
  EXPECT_GT(large.capHeight(), 0);
  EXPECT_LT(large.capHeight(), large.ascender());
}

// The metrics of faces in several weights, slants and families, against
// Pango's own metrics of each at 100 points.
TEST(FontTest, MetricsAreThoseOfPango) {
  std::vector<UIFont> fonts;
  for (const auto weight : {UIFont::Weight::ultraLight(), UIFont::Weight::regular(),
                            UIFont::Weight::semibold(), UIFont::Weight::black()})
    fonts.push_back(UIFont::systemFont(15, weight));
  fonts.push_back(UIFont::italicSystemFont(13));
  fonts.push_back(UIFont::systemFont(0));
  for (const char* family : {"DejaVu Sans", "DejaVu Math TeX Gyre"})
    if (const auto installed = UIFont::named(family, 11)) fonts.push_back(*installed);
  for (const UIFont& font : fonts) {
    const UniquePangoFontDescription at100 = PangoSupport::fontDescription(font.withSize(100));
    const UniquePangoFontMetrics pango(
        pango_context_get_metrics(PangoSupport::measuringContext(), at100.get(), nullptr));
    const double scale = font.pointSize() / 100 / PANGO_SCALE;
    SCOPED_TRACE(font.description());
    EXPECT_DOUBLE_EQ(font.ascender(), pango_font_metrics_get_ascent(pango.get()) * scale);
    EXPECT_DOUBLE_EQ(font.descender(), -pango_font_metrics_get_descent(pango.get()) * scale);
    EXPECT_DOUBLE_EQ(font.lineHeight(), pango_font_metrics_get_height(pango.get()) * scale);
  }
}

NSMutableAttributedString styledText() {
  NSMutableAttributedString text("Hello world");
  text.addAttribute(Key::font, UIFont::boldSystemFont(17), NSRange{0, 5});
  text.addAttribute(Key::foregroundColor, UIColor::red(), NSRange{6, 5});
  return text;
}

TEST(AttributedStringTest, EnumeratesRunsAndMergesEqualNeighbours) {
  NSMutableAttributedString text = styledText();
  std::vector<NSRange> ranges;
  text.enumerateAttributes(NSRange{0, text.length()},
                           [&](const auto&, NSRange range, bool&) { ranges.push_back(range); });
  EXPECT_EQ(ranges, (std::vector<NSRange>{{0, 5}, {5, 1}, {6, 5}}));

  NSRange effective;
  EXPECT_EQ(text.attribute(Key::foregroundColor, 3, &effective), nullptr);
  EXPECT_EQ(effective, (NSRange{0, 6}));  // runs without a colour on both sides of the space

  text.addAttribute(Key::kern, CGFloat(1), NSRange{0, 11});
  text.removeAttribute(Key::font, NSRange{0, 11});
  text.removeAttribute(Key::foregroundColor, NSRange{0, 11});
  ranges.clear();
  text.enumerateAttributes(NSRange{0, text.length()},
                           [&](const auto&, NSRange range, bool&) { ranges.push_back(range); });
  EXPECT_EQ(ranges, (std::vector<NSRange>{{0, 11}}));

  // Enumeration stops when asked and clips to the range.
  int calls = 0;
  styledText().enumerateAttributes(NSRange{2, 6}, [&](const auto&, NSRange range, bool& stop) {
    EXPECT_EQ(range, (NSRange{2, 3}));
    ++calls;
    stop = true;
  });
  EXPECT_EQ(calls, 1);
}

TEST(AttributedStringTest, ReplacedCharactersTakeTheAttributesOfTheFirstReplacedOne) {
  NSMutableAttributedString text = styledText();
  text.replaceCharacters(NSRange{0, 11}, "Bye");
  EXPECT_EQ(text.string(), "Bye");
  EXPECT_EQ(*NSAttributedString::get<UIFont>(text.attributes(2), Key::font),
            UIFont::boldSystemFont(17));

  // An insertion takes the attributes of the character before it.
  NSMutableAttributedString insert = styledText();
  insert.replaceCharacters(NSRange{11, 0}, "!");
  EXPECT_EQ(*NSAttributedString::get<UIColor>(insert.attributes(11), Key::foregroundColor),
            UIColor::red());

  NSMutableAttributedString empty;
  empty.replaceCharacters(NSRange{0, 0}, "plain");
  EXPECT_TRUE(empty.attributes(0).empty());

  // Ranges past the end are clipped, never a crash.
  NSMutableAttributedString clipped = styledText();
  clipped.replaceCharacters(NSRange{9, 100}, "x");
  EXPECT_EQ(clipped.string(), "Hello worx");
  clipped.addAttribute(Key::kern, CGFloat(2), NSRange{50, 5});
  EXPECT_EQ(clipped.attributedSubstring(NSRange{-3, 2}).length(), 0);
}

TEST(AttributedStringTest, AppendingJoinsEqualRunsAndStaysLinear) {
  NSMutableAttributedString text;
  text.append(NSAttributedString("a"));
  text.append(NSAttributedString("b"));  // the same (no) attributes: one run
  text.append(NSAttributedString());
  text.append(NSAttributedString("c", {{Key::kern, CGFloat(1)}}));
  std::vector<NSRange> ranges;
  text.enumerateAttributes(NSRange{0, text.length()},
                           [&](const auto&, NSRange range, bool&) { ranges.push_back(range); });
  EXPECT_EQ(text.string(), "abc");
  EXPECT_EQ(ranges, (std::vector<NSRange>{{0, 2}, {2, 1}}));

  // Runs of two alternating colours, one at a time: quadratic work here
  // would take minutes.
  const NSAttributedString red("r", {{Key::foregroundColor, UIColor::red()}});
  const NSAttributedString blue("b", {{Key::foregroundColor, UIColor::blue()}});
  NSMutableAttributedString many;
  for (int run = 0; run < 200000; ++run) many.append(run % 2 ? blue : red);
  EXPECT_EQ(many.length(), 200000);
  EXPECT_EQ(*NSAttributedString::get<UIColor>(many.attributes(199999), Key::foregroundColor),
            UIColor::blue());
}

TEST(AttributedStringTest, TheRunAtAnyCharacterIsFoundFromTheNearerEnd) {
  // Every character of runs of growing length, found from either end.
  NSMutableAttributedString text;
  std::vector<NSRange> runs;
  for (int run = 0; run < 12; ++run) {
    runs.push_back({text.length(), run + 1});
    text.append(NSAttributedString(std::string(static_cast<std::size_t>(run + 1), 'x'),
                                   {{Key::kern, CGFloat(run)}}));
  }
  for (const NSRange& run : runs) {
    for (std::int64_t at = run.location; at < run.location + run.length; ++at) {
      NSRange effective;
      EXPECT_EQ(*NSAttributedString::get<CGFloat>(text.attributes(at, &effective), Key::kern),
                CGFloat(run.length - 1));
      EXPECT_EQ(effective, run) << at;
      EXPECT_NE(text.attribute(Key::kern, at, &effective), nullptr);
      EXPECT_EQ(effective, run) << at;
    }
  }
  EXPECT_TRUE(text.attributes(text.length()).empty());
  EXPECT_EQ(text.attribute(Key::kern, -1), nullptr);

  // Appending runs while reading the last one's attributes, as a builder of
  // styled text does: a walk from the front each time would take minutes.
  const NSAttributedString red("r", {{Key::foregroundColor, UIColor::red()}});
  const NSAttributedString blue("b", {{Key::foregroundColor, UIColor::blue()}});
  NSMutableAttributedString many(red);
  for (int run = 1; run < 200000; ++run) {
    const UIColor* last =
        NSAttributedString::get<UIColor>(many.attributes(many.length() - 1), Key::foregroundColor);
    many.append(last && *last == UIColor::red() ? blue : red);
  }
  EXPECT_EQ(*NSAttributedString::get<UIColor>(many.attributes(199999), Key::foregroundColor),
            UIColor::blue());
}

TEST(AttributedStringTest, RangesCountUTF16Units) {
  NSMutableAttributedString text("a😀b");
  EXPECT_EQ(text.length(), 4);
  text.addAttribute(Key::foregroundColor, UIColor::blue(), NSRange{3, 1});
  EXPECT_EQ(text.attributedSubstring(NSRange{1, 2}).string(), "😀");
  EXPECT_NE(text.attribute(Key::foregroundColor, 3), nullptr);
  EXPECT_EQ(text.string(), "a😀b");
}

TEST(AttributedStringTest, LinksAndParagraphStylesAreAttributes) {
  NSMutableAttributedString text("Read more");
  NSParagraphStyle paragraph;
  paragraph.alignment = NSTextAlignment::center;
  text.addAttribute(Key::paragraphStyle, paragraph, NSRange{0, 9});
  text.addAttribute(Key::link, *URL::fromString("https://example.com/help"), NSRange{5, 4});
  text.addAttribute(Key::underlineStyle, NSUnderlineStyle::single().rawValue, NSRange{5, 4});
  EXPECT_EQ(NSAttributedString::get<URL>(text.attributes(6), Key::link)->absoluteString(),
            "https://example.com/help");
  EXPECT_EQ(
      NSAttributedString::get<NSParagraphStyle>(text.attributes(0), Key::paragraphStyle)->alignment,
      NSTextAlignment::center);
  EXPECT_GT(text.size().width, 0);
}

std::shared_ptr<UILabel> label(const std::string& text, int lines) {
  auto l = std::make_shared<UILabel>();
  l->setText(text);
  l->setNumberOfLines(lines);
  return l;
}

const std::string kLong =
    "Call the candidate back about the second interview and send the job description";

TEST(LabelTest, IntrinsicSizeFollowsTextFontAndLines) {
  auto empty = std::make_shared<UILabel>();
  EXPECT_EQ(empty->intrinsicContentSize(), (CGSize{0, 0}));
  EXPECT_EQ(empty->text(), std::nullopt);
  EXPECT_EQ(empty->attributedText(), std::nullopt);

  auto one = label("Tasks", 1);
  auto longer = label("Tasks today", 1);
  EXPECT_GT(longer->intrinsicContentSize().width, one->intrinsicContentSize().width);
  EXPECT_EQ(one->intrinsicContentSize().height, std::ceil(one->font().lineHeight()));
  one->setFont(UIFont::systemFont(34));
  EXPECT_EQ(one->intrinsicContentSize().height, std::ceil(UIFont::systemFont(34).lineHeight()));

  // Wrapping at a width: more lines, each within the width; a line limit cuts them.
  auto wrapped = label(kLong, 0);
  wrapped->setPreferredMaxLayoutWidth(150);
  const CGSize unlimited = wrapped->intrinsicContentSize();
  EXPECT_LE(unlimited.width, 150);
  EXPECT_GT(unlimited.height, 3 * wrapped->font().lineHeight());
  wrapped->setNumberOfLines(2);
  EXPECT_EQ(wrapped->intrinsicContentSize().height, std::ceil(2 * wrapped->font().lineHeight()));
}

TEST(LabelTest, TruncationDependsOnWidthAndLines) {
  auto l = label(kLong, 1);
  l->setFrame({0, 0, 100, 30});
  EXPECT_TRUE(l->isTextTruncated());
  l->setFrame({0, 0, 1000, 30});
  EXPECT_FALSE(l->isTextTruncated());
  // About 650 points of text: two lines of 400.
  l->setNumberOfLines(2);
  l->setFrame({0, 0, 400, 200});
  EXPECT_FALSE(l->isTextTruncated());
  l->setNumberOfLines(1);
  EXPECT_TRUE(l->isTextTruncated());
  // Lines that do not fit the height are cut too.
  l->setNumberOfLines(0);
  l->setFrame({0, 0, 400, 25});
  EXPECT_TRUE(l->isTextTruncated());
}

// A label that shrinks its text to its width shows all of it: wide initials
// in an avatar's circle, at the sizes and weights avatars draw them, down to
// widths a little above where the minimum scale (half) is needed.
TEST(LabelTest, ShrinkingToTheWidthShowsTheWholeText) {
  for (const std::string text : {"DW", "MW", "WM", "WW", "MM", "OW"}) {
    for (const auto& [size, weight] :
         {std::pair{24.0, 500}, std::pair{32.0, 500}, std::pair{12.8, 400}, std::pair{9.6, 400}}) {
      auto l = label(text, 1);
      l->setFont(UIFont::systemFont(
          size, weight == 500 ? UIFont::Weight::medium() : UIFont::Weight::regular()));
      l->setAdjustsFontSizeToFitWidth(true);
      l->setMinimumScaleFactor(0.5);
      const CGFloat natural = l->intrinsicContentSize().width;
      for (const double share : {0.97, 0.95, 0.9, 0.8, 0.7, 0.6}) {
        const CGFloat width = std::floor(natural * share * 10) / 10;
        l->setFrame({0, 0, width, std::ceil(l->font().lineHeight())});
        EXPECT_FALSE(l->isTextTruncated()) << text << " at " << size << " pt in " << width;
      }
    }
  }
}

// Where a label's text is drawn at 1x, and the colour of its most opaque pixel.
struct LabelInk {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  UIImage::RGBA strongest;

  explicit LabelInk(UILabel& label) {
    const auto image = ViewRenderer::image(label, 1);
    for (int y = 0; y < static_cast<int>(image->size().height); ++y) {
      for (int x = 0; x < static_cast<int>(image->size().width); ++x) {
        const UIImage::RGBA pixel = image->pixel(x, y);
        if (pixel.a == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        if (pixel.a > strongest.a) strongest = pixel;
      }
    }
  }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

// A view drawing a label's text clipped to its bounds, as labels did.
class ClippedLabelText : public UIView {
 public:
  std::shared_ptr<UILabel> label;
  void draw(CGContext& context, const CGRect& rect) const override {
    context.saveGState();
    context.clip(rect);
    label->draw(context, rect);
    context.restoreGState();
  }
};

TEST(LabelTest, TextInsideItsBoundsDrawsTheSamePixelsUnclipped) {
  // Labels off whole device pixels, whose glyphs lie inside their bounds
  // (drawn without the clip) or reach past them (clipped): either way the
  // pixels of the text clipped to the bounds.
  struct Case {
    std::string text;
    CGFloat fontSize;
    CGRect frame;
    int lines;
    CGFloat scale;
    bool inside;
  };
  const Case cases[] = {
      {"Senior Recruiter, Halden & Pike", 15, {3.3, 2.7, 260, 24.4}, 1, 2, true},
      {"Senior Recruiter, Halden & Pike", 15, {3.3, 2.7, 260, 24.4}, 1, 3, true},
      {"Anna Berg\nHalden & Pike", 13, {1.6, 0.5, 150.2, 40.3}, 0, 3, true},
      {"Tasks", 17, {0.25, 0.75, 41.1, 20.5}, 1, 2, true},
      // Glyphs past the bounds' top and bottom, or at their right (wrapped
      // to them).
      {"Tasks", 17, {0.25, 0.75, 41.1, 12}, 1, 3, false},
      {"Tasks gj", 30, {1.4, 1.2, 120, 20.3}, 1, 2, false},
      {kLong, 15, {1.4, 1.2, 120, 60.3}, 0, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " at " << c.fontSize << ", " << c.scale << "x");
    const auto drawn = [&](bool clippedView) {
      auto root = std::make_shared<UIView>();
      root->setFrame({0, 0, 300, 120});
      root->setBackgroundColor(UIColor::white());
      auto l = label(c.text, c.lines);
      l->setFont(UIFont::systemFont(c.fontSize));
      l->setFrame(c.frame);
      if (clippedView) {
        auto view = std::make_shared<ClippedLabelText>();
        view->label = l;
        view->setFrame(c.frame);
        root->addSubview(view);
      } else {
        root->addSubview(l);
      }
      return ViewRenderer::image(*root, c.scale)->bitmap()->pixels;
    };
    EXPECT_TRUE(drawn(false) == drawn(true));
    // Which of the two ways the label took.
    auto l = label(c.text, c.lines);
    l->setFont(UIFont::systemFont(c.fontSize));
    const TextLayout layout(
        *l->attributedText(),
        {UIFont::systemFont(c.fontSize), UIColor::black(), NSTextAlignment::natural,
         NSLineBreakMode::byTruncatingTail, c.lines, c.frame.size.width});
    const auto image =
        UIGraphicsImageRenderer({300, 120},
                                [&] {
                                  UIGraphicsImageRendererFormat format;
                                  format.scale = c.scale;
                                  return format;
                                }())
            .image([&](UIGraphicsImageRendererContext& context) {
              const CGFloat top =
                  c.frame.origin.y + (c.frame.size.height - layout.size().height) / 2;
              EXPECT_EQ(context.cgContext().coversWholly(
                            c.frame, layout.inkRect({c.frame.origin.x, top, c.frame.size.width,
                                                     layout.size().height})),
                        c.inside);
            });
  }
}

TEST(LabelTest, DrawingFollowsEveryChangeOfTextAndLook) {
  // Each change comes after a drawing, which the label may have kept.
  auto l = label("Tasks", 1);
  l->setFrame({0, 0, 300, 60});
  const LabelInk first(*l);
  ASSERT_GT(first.right, 0);
  EXPECT_EQ(first.strongest.r, 0);

  l->setTextColor(UIColor::red());
  const LabelInk red(*l);
  EXPECT_EQ(red.strongest.r, 255);
  EXPECT_EQ(red.strongest.g, 0);

  l->setText("Tasks for today");
  const LabelInk longer(*l);
  EXPECT_GT(longer.width(), first.width() + 20);

  l->setFont(UIFont::systemFont(34));
  const LabelInk larger(*l);
  EXPECT_GT(larger.height(), longer.height() + 5);

  l->setTextAlignment(NSTextAlignment::right);
  const LabelInk right(*l);
  EXPECT_GT(right.left, larger.left + 20);
  EXPECT_GE(right.right, 290);

  // A width that no longer holds the text: cut with an ellipsis, within it.
  l->setFrame({0, 0, 120, 60});
  const LabelInk narrow(*l);
  EXPECT_LE(narrow.right, 119);
  EXPECT_TRUE(l->isTextTruncated());
  l->setFrame({0, 0, 300, 60});
  EXPECT_FALSE(l->isTextTruncated());

  // Two lines where the height holds only one: the first line, cut.
  l->setText(kLong);
  l->setNumberOfLines(2);
  l->setFrame({0, 0, 300, 45});
  const LabelInk cut(*l);
  EXPECT_LE(cut.height(), 45);
  l->setFrame({0, 0, 300, 100});
  EXPECT_GT(LabelInk(*l).height(), cut.height() + 20);
}

TEST(LabelTest, ShownAgainWithWhatItShowsItIsNotDrawnAgain) {
  // A reused cell bound to a row like its last one: nothing to lay out or
  // draw again.
  auto l = label("Low Priority", 1);
  l->setFrame({0, 0, 300, 30});
  const std::uint64_t drawn = l->layer().changedAt();
  l->setText("Low Priority");
  l->setTextColor(std::nullopt);
  l->setFont(l->font());
  l->setTextAlignment(l->textAlignment());
  l->setLineBreakMode(l->lineBreakMode());
  l->setNumberOfLines(1);
  EXPECT_EQ(l->layer().changedAt(), drawn);

  auto styled = std::make_shared<UILabel>();
  styled->setAttributedText(styledText());
  const std::uint64_t styledDrawn = styled->layer().changedAt();
  styled->setAttributedText(styledText());
  EXPECT_EQ(styled->layer().changedAt(), styledDrawn);

  // The label's own font, set again, still restyles the run that had a
  // font of its own.
  styled->setFont(styled->font());
  EXPECT_GT(styled->layer().changedAt(), styledDrawn);
  l->setText("High Priority");
  EXPECT_GT(l->layer().changedAt(), drawn);
}

TEST(LabelTest, WrappedTextCutToItsLinesShowsItsFirstLines) {
  // Words wrapped (not truncated) into more lines than allowed: the lines
  // allowed, as they wrap in the whole text, nothing of the rest.
  NSParagraphStyle wrapping;
  wrapping.lineBreakMode = NSLineBreakMode::byWordWrapping;
  const auto wrapped = [&](const std::string& text, int lines) {
    auto l = std::make_shared<UILabel>();
    l->setAttributedText(NSAttributedString(text, {{Key::paragraphStyle, wrapping}}));
    l->setNumberOfLines(lines);
    return l;
  };
  auto cut = wrapped(kLong, 2);
  auto whole = wrapped(kLong, 0);
  auto one = wrapped(kLong, 1);
  const CGFloat lineHeight = one->intrinsicContentSizeForWidth(200).height;
  EXPECT_GT(whole->intrinsicContentSizeForWidth(200).height, 3 * lineHeight - 1);
  EXPECT_EQ(cut->intrinsicContentSizeForWidth(200).height, 2 * lineHeight);
  cut->setFrame({0, 0, 200, 200});
  whole->setFrame({0, 0, 200, 200});
  EXPECT_TRUE(cut->isTextTruncated());
  // Drawn: two lines' ink, less than the whole text's.
  const LabelInk cutInk(*cut), wholeInk(*whole);
  EXPECT_GT(cutInk.height(), lineHeight);
  EXPECT_LE(cutInk.height(), 2 * lineHeight + 2);
  EXPECT_LT(cutInk.height(), wholeInk.height() - lineHeight / 2);
  EXPECT_LE(cutInk.right, 200);
}

TEST(LabelTest, LabelWideSettingsRestyleAttributedTextButLeavePlainTextBare) {
  auto styled = std::make_shared<UILabel>();
  styled->setAttributedText(styledText());
  styled->setFont(UIFont::systemFont(13));
  styled->setTextAlignment(NSTextAlignment::right);
  const auto& text = *styled->attributedText();
  EXPECT_EQ(*NSAttributedString::get<UIFont>(text.attributes(0), Key::font),
            UIFont::systemFont(13));
  EXPECT_EQ(
      NSAttributedString::get<NSParagraphStyle>(text.attributes(8), Key::paragraphStyle)->alignment,
      NSTextAlignment::right);
  // Colours of the runs stay.
  EXPECT_EQ(*NSAttributedString::get<UIColor>(text.attributes(8), Key::foregroundColor),
            UIColor::red());

  auto plain = label("Plain", 1);
  plain->setFont(UIFont::systemFont(13));
  EXPECT_TRUE(plain->attributedText()->attributes(0).empty());
  EXPECT_EQ(plain->accessibilityLabel(), "Plain");
}

// Names in Chinese, Japanese, Korean, Arabic and Hebrew find glyphs behind
// Inter in the fonts fontconfig falls back on (none is drawn as a box), and
// right-to-left names read from the right: their first letter stands
// right of their last.
TEST(TextLayoutTest, NamesInOtherScriptsFindGlyphsAndRightToLeftReadsFromTheRight) {
  struct Case {
    const char* name;
    bool rightToLeft;
  };
  const Case cases[] = {
      {"Grace Liu", false},  {"王秀英", false}, {"山田 花子", false},  {"김민준", false},
      {"محمد الأحمد", true}, {"דוד כהן", true}, {"Dr דוד כהן", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLayout::Style style;
    style.font = UIFont::systemFont(17);
    const NSAttributedString text(c.name);
    const TextLayout layout(text, style);
    EXPECT_EQ(layout.unknownGlyphCount(), 0);
    EXPECT_GT(layout.size().width, 0);
    const auto first = layout.caretRect(0, layout.size().width);
    const auto last = layout.caretRect(text.length(), layout.size().width);
    ASSERT_TRUE(first && last);
    if (c.rightToLeft) {
      EXPECT_GT(first->minX(), last->minX());
    } else {
      EXPECT_LT(first->minX(), last->minX());
    }
  }
}

// A caret's place in laid-out lines: before a character, on the line it
// is on, and past a final line break at the start of the line below.
TEST(TextLayoutTest, ACaretStandsBeforeItsCharacterOnItsLine) {
  TextLayout::Style style;
  style.font = UIFont::systemFont(15);
  style.numberOfLines = 0;
  style.width = 200;
  const TextLayout layout(NSAttributedString("One\nTwo\n"), style);
  const CGFloat line = style.font.lineHeight();
  const auto at = [&](std::int64_t offset) { return *layout.caretRect(offset, 200); };
  EXPECT_EQ(at(0).origin, (CGPoint{0, 0}));
  EXPECT_NEAR(at(3).minX(), NSAttributedString("One", {{Key::font, style.font}}).size().width, 0.5);
  EXPECT_EQ(at(3).minY(), 0);
  EXPECT_EQ(at(4).origin.x, 0);
  EXPECT_NEAR(at(4).minY(), line, 1);
  EXPECT_NEAR(at(8).minY(), 2 * line, 1);
  EXPECT_NEAR(at(8).height(), line, 1);
}

// Where a finger points on a line of any script, the caret goes to the
// nearer edge of the character (grapheme cluster) under it, never inside a
// cluster (a letter with its accent, an emoji with its skin tone); beside
// the line, to the end on that side; above or below it, to the line.
TEST(TextLayoutTest, APointGoesToTheNearerEdgeOfTheCharacterUnderIt) {
  enum class Runs { leftToRight, rightToLeft, mixed };
  struct Case {
    const char* text;
    Runs runs;
    bool startsRight;  // the line's start is its right end
  };
  const Case cases[] = {
      {"Grace Liu", Runs::leftToRight, false},
      {"王秀英 山田花子", Runs::leftToRight, false},
      {"Ame\u0301lie \U0001F44D\U0001F3FD", Runs::leftToRight, false},
      {"محمد الأحمد", Runs::rightToLeft, true},
      {"דוד כהן", Runs::rightToLeft, true},
      {"Dr דוד כהן 42", Runs::mixed, false},
      {"אבי Smith", Runs::mixed, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextLayout::Style style;
    style.font = UIFont::systemFont(17);
    const NSAttributedString text(c.text);
    const TextLayout layout(text, style);
    const CGFloat width = layout.size().width;
    const CGFloat middle = layout.size().height / 2;
    const std::u16string& units = text.utf16();
    for (std::int64_t at = 0; at < text.length();) {
      const NSRange cluster = composedCharacterRangeAfter(units, at);
      at = cluster.upperBound();
      const std::vector<CGRect> shown = layout.selectionRects(cluster, width);
      ASSERT_EQ(shown.size(), 1u) << cluster.location;
      const CGRect r = shown.front();
      const auto left = layout.caretOffset({r.minX() + r.width() / 4, middle}, width);
      const auto right = layout.caretOffset({r.maxX() - r.width() / 4, middle}, width);
      ASSERT_TRUE(left && right);
      EXPECT_EQ(std::min(*left, *right), cluster.location);
      EXPECT_EQ(std::max(*left, *right), cluster.upperBound());
      if (c.runs == Runs::leftToRight) EXPECT_EQ(*left, cluster.location);
      if (c.runs == Runs::rightToLeft) EXPECT_EQ(*right, cluster.location);
    }
    const std::int64_t leftEnd = c.startsRight ? text.length() : 0;
    EXPECT_EQ(layout.caretOffset({-20, middle}, width), leftEnd);
    EXPECT_EQ(layout.caretOffset({width + 20, middle}, width), text.length() - leftEnd);
    EXPECT_EQ(layout.caretOffset({-20, -30}, width), leftEnd);
    EXPECT_EQ(layout.caretOffset({width + 20, 300}, width), text.length() - leftEnd);
  }
}

// A selection is drawn where its characters show: a logical range across
// a change of direction shows in pieces; one across lines reaches to the
// text's edge on the lines it goes on past.
TEST(TextLayoutTest, ASelectionShowsWhereItsCharactersShow) {
  TextLayout::Style style;
  style.font = UIFont::systemFont(17);
  const TextLayout mixed(NSAttributedString("abc אבג"), style);
  const CGFloat width = mixed.size().width;
  // "c", the space and "א": the Hebrew letter shows at the far right.
  const std::vector<CGRect> across = mixed.selectionRects({2, 3}, width);
  ASSERT_EQ(across.size(), 2u);
  EXPECT_LT(across[0].maxX() + 5, across[1].minX());
  EXPECT_NEAR(across[1].maxX(), width, 0.5);
  EXPECT_TRUE(mixed.selectionRects({2, 0}, width).empty());

  style.numberOfLines = 0;
  style.width = 200;
  const TextLayout lines(NSAttributedString("One\nTwo"), style);
  const std::vector<CGRect> both = lines.selectionRects({1, 5}, 200);  // "ne\nTw"
  ASSERT_EQ(both.size(), 2u);
  EXPECT_NEAR(both[0].minX(), lines.caretRect(1, 200)->minX(), 0.5);
  EXPECT_NEAR(both[0].maxX(), 200, 0.5);
  EXPECT_NEAR(both[1].minX(), 0, 0.5);
  EXPECT_NEAR(both[1].maxX(), lines.caretRect(6, 200)->minX(), 0.5);
  EXPECT_NEAR(both[1].minY(), both[0].maxY(), 0.5);
}

// Natural alignment follows the text: right-to-left text on one line or
// wrapped stands at the right of its width, left-to-right text at the left
// (and a line aligned left from code).
TEST(TextLayoutTest, NaturalAlignmentFollowsTheTextsDirection) {
  struct Case {
    const char* text;
    NSTextAlignment alignment;
    bool right;
  };
  const Case cases[] = {
      {"Grace Liu", NSTextAlignment::natural, false},
      {"محمد الأحمد", NSTextAlignment::natural, true},
      {"דוד כהן", NSTextAlignment::natural, true},
      {"Dr דוד כהן", NSTextAlignment::natural, false},
      {"Grace Liu", NSTextAlignment::right, true},
  };
  for (const int lines : {1, 0}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + (lines ? " one line" : " wrapped"));
      TextLayout::Style style;
      style.font = UIFont::systemFont(17);
      style.alignment = c.alignment;
      style.numberOfLines = lines;
      style.width = 300;
      const TextLayout layout(NSAttributedString(c.text), style);
      const CGRect ink = layout.inkRect({0, 0, 300, layout.size().height});
      if (c.right) {
        EXPECT_GT(ink.minX(), 150);
        EXPECT_NEAR(ink.maxX(), 300, 3);
      } else {
        EXPECT_LT(ink.maxX(), 150);
        EXPECT_NEAR(ink.minX(), 0, 3);
      }
    }
  }
  // Aligned left from code, a right-to-left line stays left.
  TextLayout::Style style;
  style.font = UIFont::systemFont(17);
  style.alignment = NSTextAlignment::left;
  style.width = 300;
  const TextLayout left(NSAttributedString("דוד כהן"), style);
  EXPECT_LT(left.inkRect({0, 0, 300, left.size().height}).maxX(), 150);
}

// Moved a character left or right, the caret goes that way on the screen:
// backward through right-to-left letters when it moves right.
TEST(TextLayoutTest, ACaretMovesLeftAndRightAsTheTextShows) {
  TextLayout::Style style;
  style.font = UIFont::systemFont(17);
  const TextLayout hebrew(NSAttributedString("שלום"), style);
  EXPECT_EQ(hebrew.caretOffsetMovedVisually(0, false), 1);
  EXPECT_EQ(hebrew.caretOffsetMovedVisually(2, true), 1);
  EXPECT_EQ(hebrew.caretOffsetMovedVisually(0, true), std::nullopt);
  EXPECT_EQ(hebrew.caretOffsetMovedVisually(4, false), std::nullopt);
  const TextLayout latin(NSAttributedString("e\u0301t"), style);
  EXPECT_EQ(latin.caretOffsetMovedVisually(0, true), 2);  // over the accent with its letter
  EXPECT_EQ(latin.caretOffsetMovedVisually(3, false), 2);
}

// Step by step across mixed-direction text, the caret visits every caret
// position in the order they show: left to right, then back. Runs of the
// other direction are crossed from their far end; numbers in right-to-left
// text read left to right; a wrapped paragraph goes on onto its next line.
TEST(TextLayoutTest, ACaretStepsThroughMixedDirectionTextInTheOrderItShows) {
  struct Case {
    const char* text;
    CGFloat width;  // 0: one line
    std::vector<std::int64_t> rightward;
    std::vector<std::int64_t> leftward;
  };
  const Case cases[] = {
      {"Call \u05D3\u05D5\u05D3 \u05DB\u05D4\u05DF at 42",
       0,
       {0, 1, 2, 3, 4, 5, 11, 10, 9, 8, 7, 6, 12, 13, 14, 15, 16, 17, 18},
       {18, 17, 16, 15, 14, 13, 12, 6, 7, 8, 9, 10, 11, 5, 4, 3, 2, 1, 0}},
      {"\u05E9\u05DC\u05D5\u05DD Ada 12 \u05DC\u05DA",
       0,
       {14, 13, 12, 11, 6, 7, 8, 9, 10, 5, 4, 3, 2, 1, 0},
       {0, 1, 2, 3, 4, 5, 10, 9, 8, 7, 6, 11, 12, 13, 14}},
      {"\u0645\u062D\u0645\u062F (HR) 2024 \u0627\u0644\u0623\u062D\u0645\u062F",
       0,
       {21, 20, 19, 18, 17, 16, 15, 14, 11, 12, 13, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 12, 11, 14, 15, 16, 17, 18, 19, 20, 21}},
      {"ab \u05D0\u05D1\u05D2 cd \u05D3\u05D4 ef",
       60,
       {0, 1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
       {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 4, 5, 3, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextLayout::Style style;
    style.font = UIFont::systemFont(17);
    if (c.width > 0) {
      style.numberOfLines = 0;
      style.width = c.width;
    }
    const TextLayout layout(NSAttributedString(c.text), style);
    if (c.width > 0) EXPECT_GT(layout.lineCount(), 1);
    for (const bool right : {true, false}) {
      const std::vector<std::int64_t>& expected = right ? c.rightward : c.leftward;
      std::vector<std::int64_t> visited{expected.front()};
      while (const auto next = layout.caretOffsetMovedVisually(visited.back(), right)) {
        visited.push_back(*next);
        if (visited.size() > expected.size()) break;
      }
      EXPECT_EQ(visited, expected) << (right ? "rightward" : "leftward");
    }
  }
}

TEST(TextLayoutTest, AnotherLineLimitLaysOutAsAFreshLayoutWould) {
  // From a layout of the whole text, each limit gives what a layout made
  // with it gives: the same lines, size, baselines, truncation and pixels,
  // whether the line breaking truncates, wraps or clips, and for limits
  // that cut one line (unwrapped) as well as several; and the height a
  // limit comes to is told without laying it out, at widths that wrap by
  // words and by characters, with spacing between the lines and in two
  // fonts.
  const auto drawn = [](const TextLayout& layout) {
    return UIGraphicsImageRenderer({120, 200})
        .image([&](UIGraphicsImageRendererContext& context) {
          layout.draw(context.cgContext(), {0, 0, 120, 200});
        })
        ->bitmap()
        ->pixels;
  };
  const NSLineBreakMode modes[] = {NSLineBreakMode::byTruncatingTail,
                                   NSLineBreakMode::byTruncatingMiddle,
                                   NSLineBreakMode::byWordWrapping, NSLineBreakMode::byCharWrapping,
                                   NSLineBreakMode::byClipping};
  NSParagraphStyle spaced;
  spaced.lineSpacing = 3;
  spaced.lineBreakMode = NSLineBreakMode::byTruncatingTail;
  NSMutableAttributedString twoFonts(kLong);
  twoFonts.addAttribute(Key::font, UIFont::boldSystemFont(19), {4, 6});
  const NSAttributedString texts[] = {
      NSAttributedString(kLong),
      NSAttributedString(kLong, {{Key::paragraphStyle, spaced}}),
      twoFonts,
  };
  for (const NSLineBreakMode mode : modes) {
    for (const auto& [from, width, text] :
         {std::tuple{0, 120.0, texts[0]}, std::tuple{1, 120.0, texts[0]},
          std::tuple{2, 120.0, texts[0]}, std::tuple{0, 1.0, texts[0]},
          std::tuple{0, 40.0, texts[1]}, std::tuple{0, 90.0, texts[2]}}) {
      TextLayout::Style style;
      style.font = UIFont::systemFont(15);
      style.lineBreakMode = mode;
      style.numberOfLines = from;
      style.width = width;
      const TextLayout whole(text, style);
      for (const int lines : {0, 1, 2, 3, 5, 50}) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << ", from " << from
                                        << " lines to " << lines << ", width " << width);
        style.numberOfLines = lines;
        const TextLayout fresh(text, style);
        EXPECT_EQ(whole.heightWithNumberOfLines(lines), fresh.size().height);
        const TextLayout limited = whole.withNumberOfLines(lines);
        EXPECT_EQ(limited.size(), fresh.size());
        EXPECT_EQ(limited.lineCount(), fresh.lineCount());
        EXPECT_EQ(limited.isTruncated(), fresh.isTruncated());
        EXPECT_EQ(limited.firstBaseline(), fresh.firstBaseline());
        EXPECT_EQ(limited.lastBaseline(), fresh.lastBaseline());
        EXPECT_EQ(drawn(limited), drawn(fresh));
      }
    }
  }
}

// Pango's own wrap of `utf8` at `width` in `font`, as TextLayout gives
// Pango its text: no hyphen added where a word breaks.
UniqueGObject<PangoLayout> pangosWrap(const std::string& utf8, const UIFont& font, int width) {
  UniqueGObject<PangoLayout> pango(pango_layout_new(PangoSupport::measuringContext()));
  pango_layout_set_font_description(pango.get(), PangoSupport::fontDescription(font).get());
  pango_layout_set_text(pango.get(), utf8.c_str(), static_cast<int>(utf8.size()));
  const UniquePangoAttrList noHyphens(pango_attr_list_new());
  pango_attr_list_insert(noHyphens.get(), pango_attr_insert_hyphens_new(FALSE));
  pango_layout_set_attributes(pango.get(), noHyphens.get());
  pango_layout_set_wrap(pango.get(), PANGO_WRAP_WORD_CHAR);
  pango_layout_set_width(pango.get(), width * PANGO_SCALE);
  return pango;
}

TEST(TextLayoutTest, WrappedTextBreaksAndDrawsAsPangoWrapsIt) {
  // Wrapped text is broken ahead of Pango where it can be; whatever the
  // text, it must come out as Pango's own wrapping lays it out (the same
  // lines, size and pixels), and so must the text laid out unbounded first
  // and then wrapped from those lines. The texts: plain words, a full stop
  // kerned against the space after it, paragraphs, hyphens, a word wider
  // than the line, an e-mail address wider than the line (broken without a
  // hyphen, as UIKit breaks it), tabs (each advancing
  // to a stop from its own line's start), two spaces, a trailing space and
  // text right to left.
  const std::string texts[] = {
      "Task 17: call the client back about the outstanding invoices and agree on a date",
      "We sent you an email with a link to sign in. Open it on this device to continue.",
      "First paragraph of two\nand a second paragraph that is long enough to wrap",
      "Notes:\tcall the client\tback about\tthe invoices and\tagree on a date",
      "Co-ordinate the e-mail follow-ups with the hiring manager's well-known team",
      "Supercalifragilisticexpialidocious words",
      "dev.ward@windmillfintech.example",
      "Two  spaces between  the words of this line ",
      "\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd \u05d5\u05e2\u05d5\u05d3 "
      "\u05de\u05d9\u05dc\u05d9\u05dd \u05e8\u05d1\u05d5\u05ea",
  };
  const std::pair<NSTextAlignment, PangoAlignment> alignments[] = {
      {NSTextAlignment::left, PANGO_ALIGN_LEFT},
      {NSTextAlignment::center, PANGO_ALIGN_CENTER},
      {NSTextAlignment::right, PANGO_ALIGN_RIGHT},
  };
  const UIFont fonts[] = {UIFont::systemFont(13, UIFont::Weight::semibold()),
                          UIFont::systemFont(17)};
  constexpr int kHeight = 240;
  const auto pixels = [](CGFloat width, const std::function<void(CGContext&)>& draw) {
    return UIGraphicsImageRenderer({width, kHeight})
        .image([&](UIGraphicsImageRendererContext& context) { draw(context.cgContext()); })
        ->bitmap()
        ->pixels;
  };
  for (const std::string& utf8 : texts) {
    for (const UIFont& font : fonts) {
      for (const auto& [alignment, pangoAlignment] : alignments) {
        for (int width = 60; width <= 340; width += 23) {
          SCOPED_TRACE(testing::Message()
                       << utf8 << ", " << font.pointSize() << " pt, width " << width
                       << ", alignment " << static_cast<int>(alignment));
          TextLayout::Style style;
          style.font = font;
          style.alignment = alignment;
          style.lineBreakMode = NSLineBreakMode::byWordWrapping;
          style.numberOfLines = 0;
          style.width = width;
          const TextLayout layout(NSAttributedString(utf8), style);
          TextLayout::Style unbounded = style;
          unbounded.width = 0;
          const TextLayout fromUnbounded =
              TextLayout(NSAttributedString(utf8), unbounded).wrappedTo(width);

          UniqueGObject<PangoLayout> pango = pangosWrap(utf8, font, width);
          pango_layout_set_alignment(pango.get(), pangoAlignment);
          PangoRectangle logical;
          pango_layout_get_extents(pango.get(), nullptr, &logical);

          const auto expected = pixels(width, [&](CGContext& context) {
            pango_cairo_show_layout(context.cairo(), pango.get());
          });
          for (const TextLayout* made : {&layout, &fromUnbounded}) {
            EXPECT_EQ(made->lineCount(), pango_layout_get_line_count(pango.get()));
            EXPECT_EQ(made->size(), (CGSize{logical.width / double(PANGO_SCALE),
                                            logical.height / double(PANGO_SCALE)}));
            // The caret before every character stands where Pango puts it
            // (lines aligned within the width, to half a point: a line that
            // fits is aligned where it is drawn), in one font at every
            // other width.
            const std::u16string units = utf16FromUTF8(utf8);
            const bool carets = font.pointSize() == 17 && (width - 60) % 46 == 0;
            for (std::size_t offset = 0; carets && offset <= units.size(); ++offset) {
              SCOPED_TRACE(testing::Message() << "caret at " << offset);
              PangoRectangle strong;
              pango_layout_get_cursor_pos(
                  pango.get(), static_cast<int>(utf8FromUTF16(units.substr(0, offset)).size()),
                  &strong, nullptr);
              const std::optional<CGRect> caret =
                  made->caretRect(static_cast<std::int64_t>(offset), width);
              ASSERT_TRUE(caret);
              EXPECT_NEAR(caret->minX(), strong.x / double(PANGO_SCALE),
                          alignment == NSTextAlignment::left ? 0 : 0.5);
              EXPECT_EQ(caret->minY(), strong.y / double(PANGO_SCALE));
              EXPECT_EQ(caret->height(), strong.height / double(PANGO_SCALE));
              // A finger there puts the caret where Pango finds it.
              int index = 0, trailing = 0;
              pango_layout_xy_to_index(pango.get(), strong.x, strong.y + strong.height / 2, &index,
                                       &trailing);
              const char* pangoText = pango_layout_get_text(pango.get());
              const char* edge = g_utf8_offset_to_pointer(pangoText + index, trailing);
              const auto found = static_cast<std::int64_t>(
                  utf16FromUTF8(std::string(pangoText, static_cast<std::size_t>(edge - pangoText)))
                      .size());
              EXPECT_EQ(made->caretOffset(caret->origin + CGPoint{0, caret->height() / 2}, width),
                        found);
            }
            // Left to right, the arrow keys step through every character in
            // turn each way (a line broken after a hyphen ends where the
            // next starts: a step of its own).
            if (carets && alignment == NSTextAlignment::left && made == &layout &&
                !made->isRightToLeft()) {
              for (const bool right : {true, false}) {
                std::vector<std::int64_t> visited;
                std::optional<std::int64_t> at =
                    right ? 0 : static_cast<std::int64_t>(units.size());
                for (std::size_t step = 0; at && step <= 2 * units.size(); ++step) {
                  if (visited.empty() || visited.back() != *at) visited.push_back(*at);
                  at = made->caretOffsetMovedVisually(*at, right);
                }
                std::vector<std::int64_t> every(units.size() + 1);
                for (std::size_t k = 0; k < every.size(); ++k) {
                  every[k] = static_cast<std::int64_t>(right ? k : units.size() - k);
                }
                EXPECT_EQ(visited, every) << (right ? "right" : "left");
              }
              // Selected whole, every line but the last is highlighted from
              // edge to edge, where Pango has it.
              const std::vector<CGRect> selected =
                  made->selectionRects({0, static_cast<std::int64_t>(units.size())}, width);
              const UniquePangoLayoutIter iter(pango_layout_get_iter(pango.get()));
              for (int line = 0; line + 1 < pango_layout_get_line_count(pango.get()); ++line) {
                int top = 0, bottom = 0;
                pango_layout_iter_get_line_yrange(iter.get(), &top, &bottom);
                std::vector<std::pair<CGFloat, CGFloat>> across;
                for (const CGRect& r : selected) {
                  if (r.minY() == top / double(PANGO_SCALE) &&
                      r.height() == (bottom - top) / double(PANGO_SCALE)) {
                    across.emplace_back(r.minX(), r.maxX());
                  }
                }
                std::sort(across.begin(), across.end());
                CGFloat reached = 0;
                for (const auto& [left, right] : across) {
                  if (left <= reached) reached = std::max(reached, right);
                }
                EXPECT_TRUE(!across.empty() && across.front().first <= 0 && reached >= width)
                    << "line " << line;
                pango_layout_iter_next_line(iter.get());
              }
            }
            EXPECT_EQ(pixels(width,
                             [&](CGContext& context) {
                               made->draw(context, {0, 0, CGFloat(width), kHeight});
                             }),
                      expected);
          }
        }
      }
    }
  }
}

TEST(TextLayoutTest, WrappedTextCutToALineLimitMeasuresAndDrawsAsPangosOwnWrap) {
  // Wrapped lines are measured and drawn from the text's unbounded layout
  // where they can be; every answer must be the one Pango's own wrap of the
  // text gives, limited to the lines shown: the line count, size,
  // truncation, baselines, ink and pixels (at 1x and 3x, from an origin off
  // the pixel grid), and so must those of the layout cut to another limit,
  // of the text laid out unbounded first and then wrapped, and where a
  // point falls. The texts: plain words, a full stop kerned against the
  // space after it, paragraphs, hyphens, a run in a translucent colour, a
  // word wider than the line, a text in two fonts.
  struct Case {
    std::string utf8;
    // A run of the text (as bytes) in a colour of its own, and one in a
    // larger font.
    std::pair<int, int> tinted{0, 0};
    std::pair<int, int> larger{0, 0};
  };
  const Case cases[] = {
      {"Task 17: call the client back about the outstanding invoices and agree on a date"},
      {"We sent you an email with a link to sign in. Open it on this device to continue."},
      {"First paragraph of two\nand a second paragraph that is long enough to wrap\n\nlast"},
      {"Co-ordinate the e-mail follow-ups with the hiring manager's well-known team"},
      {"Anna Schmidt wrote: the offer letter is ready for review and signature", {0, 12}},
      {"Supercalifragilisticexpialidocious words"},
      {"A text in two sizes of the system font that wraps", {0, 0}, {10, 15}},
  };
  const UIColor tint{0.1, 0.4, 0.8, 0.6};
  const UIFont fonts[] = {UIFont::systemFont(13, UIFont::Weight::semibold()),
                          UIFont::systemFont(17)};
  constexpr int kHeight = 200;
  const auto pixels = [](CGFloat width, CGFloat scale,
                         const std::function<void(CGContext&)>& draw) {
    UIGraphicsImageRendererFormat format;
    format.scale = scale;
    return UIGraphicsImageRenderer({width + 2, kHeight}, format)
        .image([&](UIGraphicsImageRendererContext& context) { draw(context.cgContext()); })
        ->bitmap()
        ->pixels;
  };
  const CGPoint origin{1.0 / 3, 2.0 / 3};
  for (const Case& c : cases) {
    for (const UIFont& font : fonts) {
      NSMutableAttributedString text(NSAttributedString(c.utf8, {{Key::font, font}}));
      const auto units = [&](int byte) {
        return static_cast<std::int64_t>(utf16FromUTF8(c.utf8.substr(0, byte)).size());
      };
      if (c.tinted.second > c.tinted.first) {
        text.addAttribute(Key::foregroundColor, tint,
                          {units(c.tinted.first), units(c.tinted.second) - units(c.tinted.first)});
      }
      const UIFont large = font.withSize(font.pointSize() + 5);
      if (c.larger.second > c.larger.first) {
        text.addAttribute(Key::font, large,
                          {units(c.larger.first), units(c.larger.second) - units(c.larger.first)});
      }
      for (const int limit : {0, 2, 3}) {
        for (int width = 60; width <= 340; width += 40) {
          SCOPED_TRACE(testing::Message() << c.utf8 << ", " << font.pointSize() << " pt, width "
                                          << width << ", " << limit << " lines");
          TextLayout::Style style;
          style.font = font;
          style.lineBreakMode = NSLineBreakMode::byWordWrapping;
          style.numberOfLines = limit;
          style.width = width;
          const TextLayout layout(text, style);
          TextLayout::Style unbounded = style;
          unbounded.width = 0;
          const TextLayout fromUnbounded = TextLayout(text, unbounded).wrappedTo(width);
          TextLayout::Style all = style;
          all.numberOfLines = 0;
          const TextLayout cut = TextLayout(text, all).withNumberOfLines(limit);
          // Truncated lines are cut from a layout of all of them.
          TextLayout::Style truncating = all;
          truncating.lineBreakMode = NSLineBreakMode::byTruncatingTail;
          const TextLayout truncatable(text, truncating);
          std::vector<const TextLayout*> layouts{&layout, &fromUnbounded, &cut};
          if (limit == 0) layouts.push_back(&truncatable);

          // Pango's own wrap of the same text.
          UniqueGObject<PangoLayout> pango(pango_layout_new(PangoSupport::measuringContext()));
          pango_layout_set_font_description(pango.get(), PangoSupport::fontDescription(font).get());
          pango_layout_set_text(pango.get(), c.utf8.c_str(), static_cast<int>(c.utf8.size()));
          const UniquePangoAttrList attributes(pango_attr_list_new());
          const auto add = [&](PangoAttribute* attribute, std::pair<int, int> bytes) {
            attribute->start_index = static_cast<guint>(bytes.first);
            attribute->end_index = static_cast<guint>(bytes.second);
            pango_attr_list_insert(attributes.get(), attribute);
          };
          const std::pair<int, int> whole{0, static_cast<int>(c.utf8.size())};
          // Black but for the tinted run.
          for (const std::pair<int, int>& black :
               {std::pair{0, c.tinted.first}, std::pair{c.tinted.second, whole.second}}) {
            add(pango_attr_foreground_new(0, 0, 0), black);
            add(pango_attr_foreground_alpha_new(65535), black);
          }
          add(pango_attr_insert_hyphens_new(FALSE), whole);
          if (c.tinted.second > c.tinted.first) {
            const auto channel = [](CGFloat v) {
              return static_cast<guint16>(std::lround(v * 65535));
            };
            add(pango_attr_foreground_new(channel(0.1), channel(0.4), channel(0.8)), c.tinted);
            add(pango_attr_foreground_alpha_new(channel(0.6)), c.tinted);
          }
          if (c.larger.second > c.larger.first) {
            add(pango_attr_font_desc_new(PangoSupport::fontDescription(large).get()), c.larger);
          }
          pango_layout_set_attributes(pango.get(), attributes.get());
          pango_layout_set_wrap(pango.get(), PANGO_WRAP_WORD_CHAR);
          pango_layout_set_width(pango.get(), width * PANGO_SCALE);
          const int count = pango_layout_get_line_count(pango.get());
          const int shown = limit > 0 ? std::min(limit, count) : count;
          int widest = 0, bottom = 0, firstBaseline = 0, lastBaseline = 0;
          {
            const UniquePangoLayoutIter iter(pango_layout_get_iter(pango.get()));
            for (int line = 0; line < shown; ++line) {
              PangoRectangle logical;
              pango_layout_iter_get_line_extents(iter.get(), nullptr, &logical);
              widest = std::max(widest, logical.width);
              bottom = logical.y + logical.height;
              if (line == 0) firstBaseline = pango_layout_iter_get_baseline(iter.get());
              lastBaseline = pango_layout_iter_get_baseline(iter.get());
              pango_layout_iter_next_line(iter.get());
            }
          }
          PangoRectangle ink;
          pango_layout_get_extents(pango.get(), &ink, nullptr);
          const auto drawPango = [&](CGContext& context) {
            cairo_t* cr = context.cairo();
            const UniquePangoLayoutIter iter(pango_layout_get_iter(pango.get()));
            for (int line = 0; line < shown; ++line) {
              PangoRectangle logical;
              pango_layout_iter_get_line_extents(iter.get(), nullptr, &logical);
              cairo_move_to(
                  cr, origin.x + logical.x / double(PANGO_SCALE),
                  origin.y + pango_layout_iter_get_baseline(iter.get()) / double(PANGO_SCALE));
              pango_cairo_show_layout_line(cr, pango_layout_iter_get_line_readonly(iter.get()));
              pango_layout_iter_next_line(iter.get());
            }
          };
          const CGRect rect{origin.x, origin.y, CGFloat(width), kHeight};
          for (const TextLayout* made : layouts) {
            EXPECT_EQ(made->lineCount(), shown);
            EXPECT_EQ(made->isTruncated(), shown < count);
            EXPECT_EQ(made->size(),
                      (CGSize{widest / double(PANGO_SCALE), bottom / double(PANGO_SCALE)}));
            EXPECT_EQ(made->firstBaseline(), firstBaseline / double(PANGO_SCALE));
            EXPECT_EQ(made->lastBaseline(), lastBaseline / double(PANGO_SCALE));
            EXPECT_EQ(made->inkRect(rect),
                      (CGRect{origin.x + ink.x / double(PANGO_SCALE),
                              origin.y + ink.y / double(PANGO_SCALE),
                              ink.width / double(PANGO_SCALE), ink.height / double(PANGO_SCALE)}));
            for (const CGFloat scale : {1.0, 3.0}) {
              EXPECT_EQ(
                  pixels(width, scale, [&](CGContext& context) { made->draw(context, rect); }),
                  pixels(width, scale, drawPango))
                  << "at " << scale << "x";
            }
            if (shown == count) {
              for (const CGPoint point :
                   {CGPoint{5, 5}, CGPoint{width - 4.0, 25}, CGPoint{30, 40}}) {
                int index = 0, trailing = 0;
                const bool inside = pango_layout_xy_to_index(
                    pango.get(), static_cast<int>(point.x * PANGO_SCALE),
                    static_cast<int>(point.y * PANGO_SCALE), &index, &trailing);
                const auto expected =
                    inside ? std::optional<std::int64_t>(units(index)) : std::nullopt;
                EXPECT_EQ(made->characterIndex(point, width), expected);
              }
            }
          }
          for (int fewer = 1; fewer < truncatable.lineCount(); ++fewer) {
            EXPECT_EQ(truncatable.heightWithNumberOfLines(fewer),
                      TextLayout(text,
                                 [&] {
                                   TextLayout::Style cutStyle = truncating;
                                   cutStyle.numberOfLines = fewer;
                                   return cutStyle;
                                 }())
                          .size()
                          .height);
          }
        }
      }
    }
  }
}

TEST(TextLayoutTest, LinesBrokenAfterAHyphenAheadOfPangoAreThoseOfPangosOwnWrap) {
  // A line that breaks after a hyphen is broken ahead of Pango by a line
  // feed put into the text; the layout must be the one Pango's own wrap
  // gives (here: the same text with a letter spacing of 0, which Pango
  // wraps itself): the same lines, size, truncation and pixels, also cut
  // to two lines, and carets and hit characters at the same offsets of the
  // text, though the laid-out text is longer by the line feeds.
  NSMutableAttributedString twoFonts("Nakamura-Sørensen-Wojciechowski Montgomery-Smythe 42");
  twoFonts.addAttribute(Key::font, UIFont::boldSystemFont(19), {9, 8});
  const NSAttributedString texts[] = {
      NSAttributedString("Alexandra-Josephine Montgomery-Smythe 17, Vanderbilt-Okafor"),
      NSAttributedString("Saint-Jean-sur-Richelieu, Québec-Lévis-Montréal-Laval"),
      twoFonts,
  };
  constexpr CGFloat kWidth = 260, kHeight = 160;
  const auto drawn = [&](const TextLayout& layout) {
    return UIGraphicsImageRenderer({kWidth, kHeight})
        .image([&](UIGraphicsImageRendererContext& context) {
          layout.draw(context.cgContext(), {0, 0, kWidth, kHeight});
        })
        ->bitmap()
        ->pixels;
  };
  for (const NSAttributedString& text : texts) {
    NSMutableAttributedString byPango(text);
    byPango.addAttribute(Key::kern, CGFloat(0), {0, text.length()});
    for (const int lines : {0, 2}) {
      for (int width = 50; width <= 250; width += 13) {
        SCOPED_TRACE(testing::Message()
                     << text.string() << ", width " << width << ", lines " << lines);
        TextLayout::Style style;
        style.font = UIFont::systemFont(15);
        style.lineBreakMode =
            lines ? NSLineBreakMode::byTruncatingTail : NSLineBreakMode::byWordWrapping;
        style.numberOfLines = lines;
        style.width = width;
        const TextLayout expected(byPango, style);
        TextLayout::Style unbounded = style;
        unbounded.width = 0;
        unbounded.numberOfLines = 0;
        const TextLayout fresh(text, style);
        const TextLayout fromUnbounded =
            TextLayout(text, unbounded).wrappedTo(width).withNumberOfLines(lines);
        for (const TextLayout* made : {&fresh, &fromUnbounded}) {
          EXPECT_EQ(made->lineCount(), expected.lineCount());
          EXPECT_EQ(made->size(), expected.size());
          EXPECT_EQ(made->isTruncated(), expected.isTruncated());
          EXPECT_EQ(made->lastBaseline(), expected.lastBaseline());
          EXPECT_EQ(drawn(*made), drawn(expected));
          for (std::int64_t offset = 0; offset <= text.length(); ++offset) {
            EXPECT_EQ(made->caretRect(offset, width), expected.caretRect(offset, width))
                << "offset " << offset;
          }
          for (CGFloat y = 2; y < expected.size().height; y += 6) {
            for (CGFloat x = 1; x < width; x += 7) {
              EXPECT_EQ(made->characterIndex({x, y}, width), expected.characterIndex({x, y}, width))
                  << "at " << x << ", " << y;
            }
          }
        }
      }
    }
  }
}

TEST(TextLayoutTest, LinesServeAnotherWidthOrLimitOnlyWhereTheyComeOutTheSame) {
  // A text measured at the width offered is drawn at the width it came to
  // with the lines it came to: its lines serve where a fresh layout would
  // have the same lines, size, baselines and pixels (a narrower width they
  // all fit, a limit they keep within, unbounded lines that fit), and not
  // where the lines would differ or lie elsewhere (a width they do not fit,
  // a wider one than they wrapped at, fewer lines, centred or right to
  // left lines, another look).
  constexpr CGFloat kCanvas = 340, kHeight = 160;
  const auto drawn = [&](const TextLayout& layout) {
    return UIGraphicsImageRenderer({kCanvas, kHeight})
        .image([&](UIGraphicsImageRendererContext& context) {
          layout.draw(context.cgContext(), {0, 0, kCanvas, kHeight});
        })
        ->bitmap()
        ->pixels;
  };
  const auto same = [&](const TextLayout& made, const TextLayout& fresh) {
    EXPECT_EQ(made.size(), fresh.size());
    EXPECT_EQ(made.lineCount(), fresh.lineCount());
    EXPECT_EQ(made.isTruncated(), fresh.isTruncated());
    EXPECT_EQ(made.firstBaseline(), fresh.firstBaseline());
    EXPECT_EQ(made.lastBaseline(), fresh.lastBaseline());
    EXPECT_EQ(drawn(made), drawn(fresh));
  };
  const char* texts[] = {
      "Alexandra-Josephine Montgomery-Smythe 17",
      "Head of Infrastructure and Cloud Operations, Consolidated Freight & Logistics plc",
      "Two paragraphs\nthe second long enough to wrap at the narrower widths",
  };
  for (const char* utf8 : texts) {
    const NSAttributedString text(utf8);
    for (const CGFloat offered : {0.0, 180.5, 250.0}) {
      TextLayout::Style style;
      style.font = UIFont::systemFont(15);
      style.lineBreakMode = NSLineBreakMode::byWordWrapping;
      style.numberOfLines = 0;
      style.width = offered;
      const TextLayout measured(text, style);
      const CGFloat cameTo = std::ceil(measured.size().width);
      struct Request {
        CGFloat width;
        int lines;
      };
      for (const Request request : {Request{cameTo, measured.lineCount()}, Request{cameTo, 0},
                                    Request{offered, measured.lineCount() + 2}}) {
        SCOPED_TRACE(testing::Message() << utf8 << ", offered " << offered << ", drawn at "
                                        << request.width << " with " << request.lines);
        TextLayout::Style drawing = style;
        drawing.width = request.width;
        drawing.numberOfLines = request.lines;
        const auto reused = measured.reusedFor(drawing);
        if (offered > 0 && request.width > offered) {
          EXPECT_FALSE(reused);
          continue;
        }
        ASSERT_TRUE(reused);
        same(*reused, TextLayout(text, drawing));
        // And cut to fewer lines from there, as a fresh layout is.
        drawing.numberOfLines = 1;
        same(reused->withNumberOfLines(1), TextLayout(text, drawing));
      }
      TextLayout::Style other = style;
      other.width = std::ceil(measured.size().width) - 8;
      EXPECT_FALSE(measured.reusedFor(other)) << "narrower than its lines";
      other = style;
      other.numberOfLines = measured.lineCount() - 1;
      if (other.numberOfLines > 0) {
        EXPECT_FALSE(measured.reusedFor(other)) << "fewer lines";
      }
      other = style;
      other.color = UIColor::red();
      EXPECT_FALSE(measured.reusedFor(other)) << "another colour";
      if (offered > 0) {
        other = style;
        other.width = offered + 40;
        EXPECT_FALSE(measured.reusedFor(other)) << "wider than it wrapped at";
      }
    }
  }
  // Centred and right-to-left lines lie by the layout's width.
  TextLayout::Style centred;
  centred.font = UIFont::systemFont(15);
  centred.alignment = NSTextAlignment::center;
  centred.lineBreakMode = NSLineBreakMode::byWordWrapping;
  centred.numberOfLines = 0;
  centred.width = 200;
  const NSAttributedString words("Head of Infrastructure and Cloud Operations");
  TextLayout::Style narrower = centred;
  narrower.width = std::ceil(TextLayout(words, centred).size().width);
  EXPECT_FALSE(TextLayout(words, centred).reusedFor(narrower));
  TextLayout::Style leftToRight = centred;
  leftToRight.alignment = NSTextAlignment::natural;
  const NSAttributedString hebrew(
      "\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd \u05d5\u05e2\u05d5\u05d3 "
      "\u05de\u05d9\u05dc\u05d9\u05dd \u05e8\u05d1\u05d5\u05ea");
  narrower = leftToRight;
  narrower.width = std::ceil(TextLayout(hebrew, leftToRight).size().width);
  EXPECT_FALSE(TextLayout(hebrew, leftToRight).reusedFor(narrower));
  // The kept layouts answer such a request from the lines measured.
  TextLayout::Style kept = leftToRight;
  kept.width = 180.5;
  const NSAttributedString name("Vanderbilt-Okafor Nakamura-S\u00f8rensen, Kingston upon Thames");
  const auto measuredKept = TextLayoutCache::layout(name, kept);
  TextLayout::Style drawnKept = kept;
  drawnKept.width = std::ceil(measuredKept->size().width);
  drawnKept.numberOfLines = measuredKept->lineCount();
  same(*TextLayoutCache::layout(name, drawnKept), TextLayout(name, drawnKept));
}

TEST(TextLayoutTest, KeptLayoutsAreSharedByTextAndStyleAndBounded) {
  // One text in one style is laid out once for all who show it; another
  // colour, width, line limit or text is a layout of its own; a text wrapped
  // from its kept unbounded layout measures as a fresh one; and only the
  // last few hundred are kept.
  TextLayout::Style style;
  style.font = UIFont::systemFont(15);
  style.lineBreakMode = NSLineBreakMode::byWordWrapping;
  style.numberOfLines = 0;
  const NSAttributedString text(kLong);
  const auto first = TextLayoutCache::layout(text, style);
  EXPECT_EQ(TextLayoutCache::layout(text, style), first);
  TextLayout::Style other = style;
  other.color = UIColor::red();
  EXPECT_NE(TextLayoutCache::layout(text, other), first);
  other = style;
  other.numberOfLines = 2;
  EXPECT_NE(TextLayoutCache::layout(text, other), first);
  EXPECT_NE(TextLayoutCache::layout(NSAttributedString(kLong + "."), style), first);
  // Another font of the same size, and another width, each measure as
  // their own fresh layouts do.
  other = style;
  other.font = UIFont::systemFont(15, UIFont::Weight::bold());
  const auto bold = TextLayoutCache::layout(text, other);
  EXPECT_NE(bold, first);
  EXPECT_EQ(bold->size(), TextLayout(text, other).size());
  other = style;
  other.width = 200;
  const auto narrower = TextLayoutCache::layout(text, other);
  EXPECT_NE(narrower, first);
  EXPECT_EQ(narrower->lineCount(), TextLayout(text, other).lineCount());
  EXPECT_GT(narrower->lineCount(), first->lineCount());

  TextLayout::Style wrapped = style;
  wrapped.width = 120;
  const auto fromKept = TextLayoutCache::layout(text, wrapped);
  const TextLayout fresh(text, wrapped);
  EXPECT_EQ(fromKept->size(), fresh.size());
  EXPECT_EQ(fromKept->lineCount(), fresh.lineCount());

  for (std::size_t i = 0; i <= TextLayoutCache::kTextsKept; ++i) {
    TextLayoutCache::layout(NSAttributedString("Row " + std::to_string(i)), style);
  }
  EXPECT_NE(TextLayoutCache::layout(text, style), first);
}

}  // namespace

TEST(TextLayoutTest, AKeeperHoldsItsLastTextsBeyondTheThreadsRecentLayouts) {
  // A keeper gives back the layout it made for a text and style however
  // many others the thread laid out since; another text, colour, width or
  // line limit is a layout of its own, as a fresh one measures it; and it
  // holds only its last four.
  TextLayout::Style style;
  style.font = UIFont::systemFont(15);
  style.lineBreakMode = NSLineBreakMode::byWordWrapping;
  style.numberOfLines = 2;
  style.width = 180;
  const NSAttributedString text(kLong);
  TextLayoutCache::Keeper keeper;
  const auto first = keeper.layout(text, style);
  const auto flood = [&] {
    for (std::size_t i = 0; i <= TextLayoutCache::kTextsKept; ++i) {
      TextLayoutCache::layout(NSAttributedString("Row " + std::to_string(i)), style);
    }
  };
  flood();
  EXPECT_EQ(keeper.layout(text, style), first);

  TextLayout::Style red = style, wider = style, unlimited = style;
  red.color = UIColor::red();
  wider.width = 260;
  unlimited.numberOfLines = 0;
  const std::pair<NSAttributedString, TextLayout::Style> others[] = {
      {NSAttributedString(kLong + "."), style}, {text, red}, {text, wider}, {text, unlimited}};
  for (const auto& [otherText, otherStyle] : others) {
    const auto made = keeper.layout(otherText, otherStyle);
    EXPECT_NE(made, first);
    const TextLayout fresh(otherText, otherStyle);
    EXPECT_EQ(made->size(), fresh.size());
    EXPECT_EQ(made->lineCount(), fresh.lineCount());
    EXPECT_EQ(made->isTruncated(), fresh.isTruncated());
  }
  // The four others pushed the first out of the keeper, and the flood out
  // of the thread's layouts.
  flood();
  const auto again = keeper.layout(text, style);
  EXPECT_NE(again, first);
  EXPECT_EQ(again->size(), first->size());
  EXPECT_EQ(keeper.layout(text, wider), keeper.layout(text, wider));
}

TEST(TextLayoutTest, ATextANarrowWidthCharacterALineMeasuresAsItsWholeLayout) {
  // How narrow a text can be (a stack's probe: a point wide, a character a
  // line) is told from its words' layouts: the same size and lines as the
  // whole text laid out there, for names and places with hyphens, commas,
  // accents and digits, in the fonts of a card's lines.
  const char* texts[] = {
      "Dr Alexandra-Josephine Montgomery-Smythe 17",
      "Kingston upon Thames, Greater London, United Kingdom",
      "Sebasti\u00e1n Rodr\u00edguez de la Cruz 1199",
      "Palmerston North, Manaw\u0101tu-Whanganui, New Zealand",
      "Lead Site Reliability Engineer (Kubernetes) at Brightwater Financial Services",
      "https://example.com/offices/12 +44 20 7946 0958",
      "W",
  };
  for (const UIFont& font : {UIFont::systemFont(17, UIFont::Weight::semibold()),
                             UIFont::systemFont(15), UIFont::systemFont(13)}) {
    for (const char* utf8 : texts) {
      SCOPED_TRACE(testing::Message() << utf8 << " at " << font.pointSize());
      TextLayout::Style style;
      style.font = font;
      style.numberOfLines = 0;
      style.width = 1;
      const NSAttributedString text(utf8,
                                    {{NSAttributedString::Key::foregroundColor, UIColor::red()}});
      const auto narrow = TextLayoutCache::narrowMeasure(text, style);
      ASSERT_TRUE(narrow);
      const TextLayout whole(text, style);
      EXPECT_EQ(narrow->size, whole.size());
      EXPECT_EQ(narrow->lineCount, whole.lineCount());
      // Again from the words kept, in another colour.
      const auto again = TextLayoutCache::narrowMeasure(NSAttributedString(utf8), style);
      ASSERT_TRUE(again);
      EXPECT_EQ(again->size, whole.size());
      EXPECT_EQ(again->lineCount, whole.lineCount());
    }
  }
  // Laid out whole: wider widths, a line limit, another font in a run,
  // decorations, centred lines, spaces that are not single ones, a line
  // feed and right-to-left words.
  TextLayout::Style style;
  style.font = UIFont::systemFont(15);
  style.numberOfLines = 0;
  style.width = 1;
  const NSAttributedString plain("Alexandra-Josephine Featherstonehaugh");
  TextLayout::Style other = style;
  other.width = 2;
  EXPECT_FALSE(TextLayoutCache::narrowMeasure(plain, other));
  other = style;
  other.numberOfLines = 3;
  EXPECT_FALSE(TextLayoutCache::narrowMeasure(plain, other));
  other = style;
  other.alignment = NSTextAlignment::center;
  EXPECT_FALSE(TextLayoutCache::narrowMeasure(plain, other));
  NSMutableAttributedString mixed(plain);
  mixed.addAttribute(NSAttributedString::Key::font, UIFont::boldSystemFont(15), {0, 4});
  EXPECT_FALSE(TextLayoutCache::narrowMeasure(NSAttributedString(mixed), style));
  NSMutableAttributedString underlined(plain);
  underlined.addAttribute(NSAttributedString::Key::underlineStyle,
                          NSUnderlineStyle::single().rawValue, {0, 4});
  EXPECT_FALSE(TextLayoutCache::narrowMeasure(NSAttributedString(underlined), style));
  NSMutableAttributedString partly(plain);
  partly.addAttribute(NSAttributedString::Key::paragraphStyle, NSParagraphStyle{}, {20, 4});
  EXPECT_FALSE(TextLayoutCache::narrowMeasure(NSAttributedString(partly), style));
  for (const char* utf8 : {"Two  spaces", " Leading", "Trailing ", "Line\nfeed",
                           "\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd"}) {
    EXPECT_FALSE(TextLayoutCache::narrowMeasure(NSAttributedString(utf8), style)) << utf8;
  }
}

TEST(TextLayoutTest, AParagraphWiderThanAnIntOfPangoUnitsWrapsIntoAllItsLines) {
  // Laid out unbounded, these paragraphs are wider than an int of Pango
  // units holds (some 2.1 million points); wrapped to a phone's width, each
  // must still come to every line its words fill, measured whole and as a
  // text view that grows with its text measures it.
  TextLayout::Style style;
  style.font = UIFont::systemFont(45);
  style.lineBreakMode = NSLineBreakMode::byWordWrapping;
  style.numberOfLines = 0;
  const auto laidOut = [&](const std::string& text, CGFloat width) {
    TextLayout::Style at = style;
    at.width = width;
    return TextLayout(NSAttributedString(text), at);
  };
  constexpr CGFloat kWidth = 390;
  const CGFloat lineHeight = laidOut("W", 0).size().height;
  // Words of 9 letters, one a line, and of 4, two a line.
  for (const std::string word : {"WWWWWWWWW", "WWWW"}) {
    int wordsALine = 1;
    for (std::string line = word; laidOut(line + " " + word, 0).size().width <= kWidth;
         line += " " + word) {
      ++wordsALine;
    }
    // 60,000 and 200,000 characters.
    for (const int words : {60'000 / int(word.size() + 1), 200'000 / int(word.size() + 1)}) {
      std::string text;
      for (int i = 0; i < words; ++i) text += word + " ";
      SCOPED_TRACE(testing::Message() << words << " words of " << word.size() << " letters, "
                                      << wordsALine << " a line");
      const int lines = (words + wordsALine - 1) / wordsALine;
      const TextLayout layout = laidOut(text, kWidth);
      EXPECT_EQ(layout.lineCount(), lines);
      EXPECT_NEAR(layout.size().height, lines * lineHeight, 0.01);

      UITextView view;
      view.setScrollEnabled(false);
      view.setTextContainerInset({});
      view.textContainer().setLineFragmentPadding(0);
      view.setFont(style.font);
      view.setText(text);
      EXPECT_NEAR(view.intrinsicContentSizeForWidth(kWidth).height, lines * lineHeight, 0.01);
    }
  }
}

namespace {

TEST(TextLayoutTest, WhiteSpaceAtAParagraphsEndHangsPastTheWidthOnItsLine) {
  // Spaces after a paragraph's last word, however many, stay on its line
  // past the width, as the width leaves white space at a line's end out:
  // the words wrap into the lines they fill without the spaces, in any
  // alignment, and the caret after the spaces stands on the words' last
  // line, as a finger beyond that line's end puts it.
  const std::string words = "Call the client back about the invoices and agree dates";
  const std::string spaces(2000, ' ');
  TextLayout::Style style;
  style.font = UIFont::systemFont(17);
  style.lineBreakMode = NSLineBreakMode::byWordWrapping;
  style.numberOfLines = 0;
  style.width = 200;
  const int wordLines = TextLayout(NSAttributedString(words), style).lineCount();
  ASSERT_GT(wordLines, 1);
  for (const NSTextAlignment alignment :
       {NSTextAlignment::left, NSTextAlignment::center, NSTextAlignment::right}) {
    for (const std::string& after : {std::string(), std::string("\nThe end")}) {
      SCOPED_TRACE(testing::Message() << "alignment " << static_cast<int>(alignment)
                                      << (after.empty() ? "" : ", a paragraph after"));
      style.alignment = alignment;
      const TextLayout layout(NSAttributedString(words + spaces + after), style);
      EXPECT_EQ(layout.lineCount(), wordLines + (after.empty() ? 0 : 1));
      const auto end = static_cast<std::int64_t>(words.size() + spaces.size());
      const std::optional<CGRect> wordsEnd = layout.caretRect(end - 2000, 200);
      const std::optional<CGRect> spacesEnd = layout.caretRect(end, 200);
      ASSERT_TRUE(wordsEnd && spacesEnd);
      EXPECT_EQ(spacesEnd->minY(), wordsEnd->minY());
      EXPECT_GT(spacesEnd->minX(), wordsEnd->minX() + 1000);
      EXPECT_EQ(layout.caretOffset({100'000, wordsEnd->midY()}, 200), end);
    }
  }
}

TEST(TextLayoutTest, LinesPastAnIntOfPangoUnitsMeasureWhatTheyHold) {
  // More than an int of Pango units (some 2.1 million points) as lines'
  // tops, a word a line in a large font, and as spaces at the end of a
  // paragraph's last line: each measures as its lines add up.
  TextLayout::Style style;
  style.lineBreakMode = NSLineBreakMode::byWordWrapping;
  style.numberOfLines = 0;
  const auto laidOut = [&](const std::string& text, CGFloat points, CGFloat width) {
    TextLayout::Style at = style;
    at.font = UIFont::systemFont(points);
    at.width = width;
    return TextLayout(NSAttributedString(text), at);
  };
  const CGFloat lineHeight = laidOut("W", 1000, 0).size().height;
  std::string tall;
  for (int i = 0; i < 2200; ++i) tall += "W ";
  ASSERT_GT(2200 * lineHeight, 2.2e6);
  const TextLayout high = laidOut(tall, 1000, 1500);
  EXPECT_EQ(high.lineCount(), 2200);
  EXPECT_NEAR(high.size().height, 2200 * lineHeight, 0.01);
  EXPECT_NEAR(high.lastBaseline(), 2199 * lineHeight + high.firstBaseline(), 0.01);

  const std::string words = "Call the client back about the invoices and agree dates";
  const auto wide = [&](int spaces) {
    return laidOut(words + std::string(static_cast<std::size_t>(spaces), ' '), 400, 5000);
  };
  const TextLayout few = wide(1000);
  const CGFloat space = (wide(2000).size().width - few.size().width) / 1000;
  ASSERT_GT(20'000 * space, 2.2e6);
  const TextLayout many = wide(20'000);
  EXPECT_EQ(many.lineCount(), few.lineCount());
  EXPECT_GT(few.lineCount(), 1);
  EXPECT_EQ(many.size().width, few.size().width + 19'000 * space);
}

TextLayout::Style wrappedStyle(const UIFont& font, CGFloat width) {
  TextLayout::Style style;
  style.font = font;
  style.lineBreakMode = NSLineBreakMode::byWordWrapping;
  style.numberOfLines = 0;
  style.width = width;
  return style;
}

std::vector<std::uint32_t> drawnPixels(int width, int height,
                                       const std::function<void(CGContext&)>& draw) {
  return UIGraphicsImageRenderer({CGFloat(width), CGFloat(height)})
      .image([&](UIGraphicsImageRendererContext& context) { draw(context.cgContext()); })
      ->bitmap()
      ->pixels;
}

TEST(TextLayoutTest, EmbeddingsAndOverridesHoldOnEveryLineTheyWrapInto) {
  // A paragraph that opens an override or an embedding runs so on every
  // line it wraps into, as one Pango layout of it wraps it: the lines
  // broken off it draw as that layout does, none of them mirrored.
  const std::string hebrew =
      "\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd \u05d5\u05e2\u05d5\u05d3 "
      "\u05de\u05d9\u05dc\u05d9\u05dd \u05e8\u05d1\u05d5\u05ea \u05dc\u05e1\u05d9\u05d5\u05dd";
  const std::string texts[] = {
      "\u202d" + hebrew,
      "\u202a" + hebrew + "\u202c and after",
      "\u202e" + std::string("Call the client back about the invoices"),
      "Notes \u2067" + hebrew + "\u2069 done",
  };
  const UIFont font = UIFont::systemFont(15);
  for (const std::string& utf8 : texts) {
    for (const int width : {60, 90, 140}) {
      SCOPED_TRACE(testing::Message() << utf8 << ", width " << width);
      const TextLayout layout(NSAttributedString(utf8), wrappedStyle(font, width));
      const UniqueGObject<PangoLayout> pango = pangosWrap(utf8, font, width);
      ASSERT_GT(pango_layout_get_line_count(pango.get()), 1);
      EXPECT_EQ(layout.lineCount(), pango_layout_get_line_count(pango.get()));
      EXPECT_EQ(drawnPixels(width, 200,
                            [&](CGContext& context) {
                              layout.draw(context, {0, 0, CGFloat(width), 200});
                            }),
                drawnPixels(width, 200, [&](CGContext& context) {
                  pango_cairo_show_layout(context.cairo(), pango.get());
                }));
    }
  }
}

TEST(TextLayoutTest, CaretsOverWrappedTextOfManyBytesACharacterLandOnTheirLines) {
  // Lines broken ahead of Pango are found by where their characters lie in
  // the UTF-8 text, carets by their UTF-16 offsets: over wrapped Cyrillic
  // and accented text, whose characters are two bytes, each caret stands
  // where Pango's own wrap puts it, the arrow keys step through every
  // offset in turn either way, and a selection from a line's middle to
  // another's reaches across the lines between.
  const std::string texts[] = {
      "\u041f\u043e\u0437\u0432\u043e\u043d\u0438\u0442\u044c \u043a\u043b\u0438\u0435\u043d\u0442"
      "\u0443 \u043f\u043e \u043f\u043e\u0432\u043e\u0434\u0443 "
      "\u0441\u0447\u0435\u0442\u043e\u0432 "
      "\u0438 \u0434\u043e\u0433\u043e\u0432\u043e\u0440\u0438\u0442\u044c\u0441\u044f \u043e "
      "\u0434\u0430\u0442\u0435",
      "R\u00e9sum\u00e9 envoy\u00e9 \u00e0 l'\u00e9quipe, entretien pr\u00e9vu apr\u00e8s "
      "d\u00e9j\u00e9uner \u00e0 Gen\u00e8ve",
  };
  const UIFont font = UIFont::systemFont(17);
  for (const std::string& utf8 : texts) {
    for (const int width : {90, 150}) {
      SCOPED_TRACE(testing::Message() << utf8 << ", width " << width);
      const TextLayout layout(NSAttributedString(utf8), wrappedStyle(font, width));
      const UniqueGObject<PangoLayout> pango = pangosWrap(utf8, font, width);
      ASSERT_GT(pango_layout_get_line_count(pango.get()), 2);
      ASSERT_EQ(layout.lineCount(), pango_layout_get_line_count(pango.get()));
      const std::u16string units = utf16FromUTF8(utf8);
      for (std::size_t offset = 0; offset <= units.size(); ++offset) {
        SCOPED_TRACE(testing::Message() << "caret at " << offset);
        PangoRectangle strong;
        pango_layout_get_cursor_pos(pango.get(),
                                    static_cast<int>(utf8FromUTF16(units.substr(0, offset)).size()),
                                    &strong, nullptr);
        const std::optional<CGRect> caret =
            layout.caretRect(static_cast<std::int64_t>(offset), width);
        ASSERT_TRUE(caret);
        EXPECT_EQ(caret->minX(), strong.x / double(PANGO_SCALE));
        EXPECT_EQ(caret->minY(), strong.y / double(PANGO_SCALE));
        EXPECT_TRUE(layout.isRightToLeftAt(static_cast<std::int64_t>(offset)) == false);
      }
      for (const bool right : {true, false}) {
        std::vector<std::int64_t> visited;
        std::optional<std::int64_t> at = right ? 0 : static_cast<std::int64_t>(units.size());
        for (std::size_t step = 0; at && step <= 2 * units.size(); ++step) {
          if (visited.empty() || visited.back() != *at) visited.push_back(*at);
          at = layout.caretOffsetMovedVisually(*at, right);
        }
        std::vector<std::int64_t> every(units.size() + 1);
        for (std::size_t k = 0; k < every.size(); ++k) {
          every[k] = static_cast<std::int64_t>(right ? k : units.size() - k);
        }
        EXPECT_EQ(visited, every) << (right ? "right" : "left");
      }
      // From the middle of a line to the end: that line is highlighted from
      // that character on, every line after it wholly.
      auto middle = static_cast<std::int64_t>(units.size() / 2);
      std::optional<CGRect> from = layout.caretRect(middle, width);
      for (; from && from->minX() == 0; from = layout.caretRect(++middle, width)) {
      }
      ASSERT_TRUE(from);
      const std::vector<CGRect> selected =
          layout.selectionRects({middle, static_cast<std::int64_t>(units.size()) - middle}, width);
      ASSERT_FALSE(selected.empty());
      EXPECT_EQ(selected.front().minY(), from->minY());
      EXPECT_NEAR(selected.front().minX(), from->minX(), 0.01);
      EXPECT_EQ(selected.back().maxY(), layout.size().height);
    }
  }
}

TEST(TextLayoutTest, AWordLongerThanALineBreaksBetweenItsGraphemesAsPangosCharacterWrap) {
  // A word longer than a line, however long, is broken ahead of Pango
  // where no break between words fits: each line holds the graphemes that
  // fit, as Pango's own wrap breaks it (the same lines and pixels), and a
  // letter's marks stay with it: every line starts on a caret position.
  const UIFont font = UIFont::systemFont(16);
  const std::string word(300, 'a');
  const std::string link =
      "See https://jobs.example.com/apply?token=" + std::string(200, 'Z') + "q7wP2xR9 today";
  for (const std::string& utf8 : {word, link, "Ask " + word + " now"}) {
    for (const int width : {80, 230}) {
      SCOPED_TRACE(testing::Message() << utf8.substr(0, 12) << ", width " << width);
      const TextLayout layout(NSAttributedString(utf8), wrappedStyle(font, width));
      const UniqueGObject<PangoLayout> pango = pangosWrap(utf8, font, width);
      EXPECT_EQ(layout.lineCount(), pango_layout_get_line_count(pango.get()));
      const int height = static_cast<int>(std::ceil(layout.size().height));
      EXPECT_EQ(drawnPixels(width, height,
                            [&](CGContext& context) {
                              layout.draw(context, {0, 0, CGFloat(width), CGFloat(height)});
                            }),
                drawnPixels(width, height, [&](CGContext& context) {
                  pango_cairo_show_layout(context.cairo(), pango.get());
                }));
    }
  }
  // Letters with marks, in one word: no break between words inside it.
  std::string clusters;
  for (int i = 0; i < 240; ++i) clusters += i % 2 ? "e\u0301\u0323" : "n\u0303";
  const TextLayout layout(NSAttributedString(clusters), wrappedStyle(font, 100));
  ASSERT_GT(layout.lineCount(), 5);
  const CGFloat lineHeight = layout.size().height / layout.lineCount();
  std::int64_t previous = 0;
  for (int line = 1; line < layout.lineCount(); ++line) {
    SCOPED_TRACE(testing::Message() << "line " << line);
    const std::optional<std::int64_t> start =
        layout.caretOffset({0, lineHeight * (line + 0.5)}, 100);
    ASSERT_TRUE(start);
    EXPECT_GT(*start, previous);
    // Each letter above is two or three units long: a line starts after
    // whole ones.
    std::int64_t boundary = 0;
    for (int i = 0; boundary < *start; ++i) boundary += i % 2 ? 3 : 2;
    EXPECT_EQ(boundary, *start);
    previous = *start;
  }
}

TEST(TextLayoutTest, WhiteSpaceWiderThanWhatALineHasLeftHangsPastItsEnd) {
  // Spaces after a line's words, more than the line has room for, stay on
  // that line past its edge, as the phone leaves them, rather than wrap into
  // lines of their own: the word after them starts the next line, after a
  // tab or double spaces too, and a card's title of a word and a tab and
  // thousands of spaces is one line.
  const UIFont font = UIFont::systemFont(16);
  const std::string spaces(3000, ' ');
  // A tab on a line after the first advances from that line's start.
  const std::string afterLines = "Call the client back about the invoices\t";
  for (const auto& [before, width] :
       {std::pair{std::string("Stand-up"), 350}, std::pair{std::string("Stand-up\t"), 350},
        std::pair{std::string("Call  the  client"), 350}, std::pair{afterLines, 200},
        std::pair{afterLines, 120}}) {
    SCOPED_TRACE(testing::Message() << before << ", width " << width);
    const TextLayout words(NSAttributedString(before), wrappedStyle(font, width));
    const TextLayout title(NSAttributedString(before + spaces), wrappedStyle(font, width));
    EXPECT_EQ(title.lineCount(), words.lineCount());
    EXPECT_EQ(title.size().height, words.size().height);
    const TextLayout both(NSAttributedString(before + spaces + "next"), wrappedStyle(font, width));
    EXPECT_EQ(both.lineCount(), words.lineCount() + 1);
    const std::optional<CGRect> next =
        both.caretRect(static_cast<std::int64_t>(before.size() + spaces.size()), width);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->minX(), 0);
    EXPECT_EQ(next->minY(), title.size().height);
  }
  // Right to left too, and in a word of letters of either direction.
  const std::string hebrew =
      "\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd \u05d5\u05e2\u05d5\u05d3 "
      "\u05de\u05d9\u05dc\u05d9\u05dd \u05e8\u05d1\u05d5\u05ea";
  std::string mixed;
  for (int i = 0; i < 100; ++i) mixed += "a\u05e9";
  for (const std::string& words : {hebrew, mixed}) {
    SCOPED_TRACE(words.substr(0, 12));
    const int lines = TextLayout(NSAttributedString(words), wrappedStyle(font, 120)).lineCount();
    ASSERT_GT(lines, 1);
    EXPECT_EQ(TextLayout(NSAttributedString(words + spaces), wrappedStyle(font, 120)).lineCount(),
              lines);
    EXPECT_EQ(
        TextLayout(NSAttributedString(words + spaces + words), wrappedStyle(font, 120)).lineCount(),
        2 * lines);
  }
  UILabel label;
  label.setFont(font);
  label.setNumberOfLines(0);
  label.setText("Stand-up\t" + std::string(16000, ' '));
  EXPECT_EQ(
      label.sizeThatFits({350, 10000}).height,
      std::ceil(TextLayout(NSAttributedString("Stand-up"), wrappedStyle(font, 350)).size().height));
}

TEST(TextLayoutTest, ALabelsLinesLaidOutFromAPrefixOfALongTextAreThoseOfTheWholeText) {
  // A label limited to some lines of a long text lays out only a prefix of
  // it; what it shows must be what the whole text's layout shows: lines,
  // size, baselines, truncation and pixels, against the whole text cut to
  // the limit (a layout of all its lines cut) or, one line truncated,
  // Pango's own ellipsized line of it. The texts are long enough for the
  // prefix: mixed directions in a word longer than a line, either way
  // first; a text going on in direction marks; a bracket opened on the
  // first line that closes far on (paired, it takes the direction inside
  // it, unpaired that of its neighbours); a paragraph whose first letter
  // comes late; runs in other colours and a bold face; emoji.
  const auto repeated = [](const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
  };
  struct Case {
    const char* name;
    std::string utf8;
    bool attributed = false;
  };
  const Case cases[] = {
      {"letters by turns", repeated("a\u05e9", 1600)},
      {"right to left first", repeated("\u05e9a", 1600)},
      {"marks", "x" + repeated("\u200e\u200f", 1600)},
      {"words by turns", repeated("word \u05de\u05d9\u05dc\u05d4 ", 400)},
      {"bracket", "x \u05e9 (" + repeated("123 ", 800) + "a) end " + repeated("more ", 10)},
      {"late letter", repeated("1234 ", 700) + repeated("\u05e9\u05dc\u05d5\u05dd abc ", 40)},
      {"runs", repeated("Call the client about \u05e9\u05dc\u05d5\u05dd today. ", 80), true},
      {"emoji", "\U0001F469\u200D\U0001F469\u200D\U0001F467 " + repeated("a\U0001F600b ", 800)},
  };
  const UIFont font = UIFont::systemFont(16);
  constexpr CGFloat kWidth = 200;
  constexpr int kHeight = 90;
  const auto pixels = [](const std::function<void(CGContext&)>& draw) {
    UIGraphicsImageRendererFormat format;
    format.scale = 1;
    return UIGraphicsImageRenderer({kWidth, kHeight}, format)
        .image([&](UIGraphicsImageRendererContext& context) { draw(context.cgContext()); })
        ->bitmap()
        ->pixels;
  };
  const CGRect rect{0, 0, kWidth, kHeight};
  for (const Case& c : cases) {
    NSMutableAttributedString text(NSAttributedString(c.utf8, {{Key::font, font}}));
    ASSERT_GT(text.length(), 2048) << c.name;
    if (c.attributed) {
      for (std::int64_t at = 3; at + 5 < text.length(); at += 11) {
        text.addAttribute(Key::foregroundColor, UIColor{0.8, 0.1, 0.2, 1}, {at, 5});
      }
      text.addAttribute(Key::font, UIFont::systemFont(16, UIFont::Weight::bold()), {40, 30});
    }
    for (const NSLineBreakMode mode :
         {NSLineBreakMode::byTruncatingTail, NSLineBreakMode::byWordWrapping}) {
      for (const int limit : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message()
                     << c.name << ", " << limit << " lines, mode " << static_cast<int>(mode));
        TextLayout::Style style;
        style.font = font;
        style.lineBreakMode = mode;
        style.numberOfLines = limit;
        style.width = kWidth;
        const TextLayout label(text, style);
        TextLayout::Style all = style;
        all.numberOfLines = 0;
        const TextLayout allLines(text, all);
        const bool singleLine = limit == 1 && mode == NSLineBreakMode::byTruncatingTail;
        if (!singleLine) {
          const TextLayout whole = allLines.withNumberOfLines(limit);
          EXPECT_EQ(label.lineCount(), whole.lineCount());
          EXPECT_EQ(label.isTruncated(), whole.isTruncated());
          EXPECT_EQ(label.size(), whole.size());
          EXPECT_EQ(label.firstBaseline(), whole.firstBaseline());
          EXPECT_EQ(label.lastBaseline(), whole.lastBaseline());
          EXPECT_EQ(label.isRightToLeft(), whole.isRightToLeft());
          EXPECT_EQ(pixels([&](CGContext& context) { label.draw(context, rect); }),
                    pixels([&](CGContext& context) { whole.draw(context, rect); }));
        } else if (!c.attributed) {
          UniqueGObject<PangoLayout> pango(pango_layout_new(PangoSupport::measuringContext()));
          pango_layout_set_font_description(pango.get(), PangoSupport::fontDescription(font).get());
          pango_layout_set_text(pango.get(), c.utf8.c_str(), static_cast<int>(c.utf8.size()));
          pango_layout_set_width(pango.get(), static_cast<int>(kWidth * PANGO_SCALE));
          pango_layout_set_ellipsize(pango.get(), PANGO_ELLIPSIZE_END);
          PangoRectangle logical;
          pango_layout_get_extents(pango.get(), nullptr, &logical);
          EXPECT_EQ(label.lineCount(), 1);
          EXPECT_EQ(label.isTruncated(), pango_layout_is_ellipsized(pango.get()) != 0);
          EXPECT_EQ(label.size(), (CGSize{logical.width / double(PANGO_SCALE),
                                          logical.height / double(PANGO_SCALE)}));
          EXPECT_EQ(pixels([&](CGContext& context) { label.draw(context, rect); }),
                    pixels([&](CGContext& context) {
                      cairo_t* cr = context.cairo();
                      cairo_set_source_rgb(cr, 0, 0, 0);
                      cairo_move_to(cr, 0, 0);
                      pango_cairo_show_layout(cr, pango.get());
                    }));
        }
        // Another limit, and the height it comes to, as a fresh layout's.
        const TextLayout more = label.withNumberOfLines(limit + 1);
        EXPECT_EQ(more.lineCount(), allLines.withNumberOfLines(limit + 1).lineCount());
        EXPECT_EQ(label.heightWithNumberOfLines(limit + 1), more.size().height);
      }
    }
  }
}

}  // namespace
