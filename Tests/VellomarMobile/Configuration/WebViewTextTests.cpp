#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/UI/NSParagraphStyle.h"
#include "Platform/UI/UIFont.h"
#include "VellomarMobile/Configuration/WebViewText.h"

namespace {

TEST(WebViewText, ViewportHeaderIsFixed) {
  EXPECT_EQ(WebViewText::viewportHeader.size(), 143u);
  EXPECT_TRUE(WebViewText::viewportHeader.starts_with("<header><meta name='viewport'"));
}

TEST(WebViewText, PageIsHeadersThenTheHtmlAsItStands) {
  const std::string headers = std::string(WebViewText::viewportHeader) + WebViewText::styleHeader();
  EXPECT_EQ(WebViewText::htmlStringWithFormat(""), headers);
  const std::string document = "<html><head><title>t</title></head><body>x</body></html>";
  EXPECT_EQ(WebViewText::htmlStringWithFormat(document), headers + document);
}

// Font and margin come from the style sheet: the page needs no script.
TEST(WebViewText, StyleHeaderSetsFontAndMargin) {
  const std::string style = WebViewText::styleHeader();
  EXPECT_NE(style.find("font-family: \"Inter\""), std::string::npos);
  EXPECT_NE(style.find("margin:0"), std::string::npos);
  EXPECT_EQ(style.find("<script"), std::string::npos);
}

// A web view draws the page's text alone: the headers, scripts and styles
// leave nothing, and the style header takes the body margin away.
TEST(WebViewText, RenderedPageIsItsTextWithoutMargin) {
  const auto page = WebViewText::renderedHTML(
      WebViewText::htmlStringWithFormat("<p>Hello <b>there</b></p><script>alert(1)</script>"));
  EXPECT_EQ(page.text.string(), "Hello there");
  EXPECT_EQ(page.bodyMargin, 0);
  EXPECT_EQ(WebViewText::renderedHTML("<p>plain</p>").bodyMargin, 8);
}

// As a browser lays it out: paragraphs, line breaks and list items each on a
// line of their own, a list item behind a bullet; a block keeps its own
// style, and a script that holds block tags is still left out whole.
TEST(WebViewText, RenderedPageGivesEachBlockALineOfItsOwn) {
  const auto page = WebViewText::renderedHTML(WebViewText::htmlStringWithFormat(
      "<p>Backend engineer.</p>\n<ul>\n<li>Led a <b>migration</b></li>\n<li>Mentors</li>\n</ul>"
      "<script>document.write('<p>x</p>')</script>First<br>Second"
      "<div style=\"text-align: center\">Centred</div>"));
  EXPECT_EQ(page.text.string(),
            "Backend engineer.\n\u2022 Led a migration\n\u2022 Mentors\nFirst\nSecond\nCentred");
  const auto* style = NSAttributedString::get<NSParagraphStyle>(
      page.text.attributes(page.text.length() - 1), NSAttributedString::Key::paragraphStyle);
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->alignment, NSTextAlignment::center);
}

// Bold and italic show as a browser shows them, whichever tag gives them and
// whatever attributes it has, also in the blocks after the one they open in.
TEST(WebViewText, RenderedPageKeepsBoldAndItalic) {
  struct Case {
    std::string html;
    bool bold, italic;
  };
  const std::vector<Case> cases = {
      {"<b>x</b>", true, false},
      {"<strong>x</strong>", true, false},
      {"<i>x</i>", false, true},
      {"<em>x</em>", false, true},
      {"<B CLASS='a'>x</B>", true, false},
      {"<strong class=\"lead\">x</strong>", true, false},
      {"<b><i>x</i></b>", true, true},
      {"<b>one<p>x</p></b>", true, false},
      {"<b>one</b><p>x</p>", false, false},
      {"<i>one<br>x", false, true},
      {"<bdi>x</bdi>", false, false},
  };
  for (const Case& c : cases) {
    const auto page = WebViewText::renderedHTML(WebViewText::htmlStringWithFormat(c.html));
    ASSERT_GT(page.text.length(), 0) << c.html;
    const auto* font = NSAttributedString::get<UIFont>(page.text.attributes(page.text.length() - 1),
                                                       NSAttributedString::Key::font);
    ASSERT_NE(font, nullptr) << c.html;
    EXPECT_EQ(font->isBold(), c.bold) << c.html;
    EXPECT_EQ(font->isItalic(), c.italic) << c.html;
  }
}

}  // namespace
