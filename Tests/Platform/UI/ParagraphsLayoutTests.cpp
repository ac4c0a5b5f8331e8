// Long text laid out a paragraph at a time comes out as one layout of the
// whole would: the same height, the same pixels where it is drawn, the
// same characters under a point.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <ostream>
#include <string>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/Text/ParagraphsLayout.h"
#include "Platform/UI/Text/TextLayout.h"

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

struct Page {
  const char* name;
  NSAttributedString text;
};

void PrintTo(const Page& page, std::ostream* out) {
  *out << page.name;
}

class ParagraphsLayoutTest : public ::testing::TestWithParam<Page> {};

// A picture of the text drawn into the rows from `top`, `height` high, as
// ARGB bytes.
template <typename Draw>
std::string pictureOf(CGFloat top, CGFloat height, Draw draw) {
  const int width = 300, rows = static_cast<int>(height);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, rows);
  cairo_t* cr = cairo_create(surface);
  {
    CGContext context(cr);
    context.translateBy(0, -top);
    context.clip(CGRect{0, top, static_cast<CGFloat>(width), height});
    draw(context);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface));
  std::string bytes(data, static_cast<std::size_t>(cairo_image_surface_get_stride(surface) * rows));
  cairo_surface_destroy(surface);
  return bytes;
}

TEST_P(ParagraphsLayoutTest, ComesOutAsOneLayoutOfTheWhole) {
  const NSAttributedString& text = GetParam().text;
  const TextLayout whole(text, wrappedAt(280));
  const ParagraphsLayout paragraphs(text, wrappedAt(280));

  EXPECT_NEAR(paragraphs.size().height, whole.size().height, 0.01);

  // The rows a third of the way down, drawn with only the paragraphs there.
  const CGFloat top = std::floor(whole.size().height / 3), height = 60;
  EXPECT_EQ(pictureOf(top, height,
                      [&](CGContext& context) {
                        paragraphs.draw(context, {0, 0}, context.boundingBoxOfClipPath());
                      }),
            pictureOf(top, height, [&](CGContext& context) {
              whole.draw(context, {0, 0, 280, whole.size().height});
            }));

  for (const CGPoint point :
       {CGPoint{5, 5}, CGPoint{60, top + 20}, CGPoint{100, whole.size().height - 5}}) {
    EXPECT_EQ(paragraphs.characterIndex(point), whole.characterIndex(point, 280))
        << point.x << ", " << point.y;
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
                                "候选人已经完成了第二轮面试，等待反馈\nשלום עולם\nend")}),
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

}  // namespace
