#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VellomarMobile/Configuration/HtmlParser.h"

namespace {

using Key = NSAttributedString::Key;

struct TextRun {
  std::string text;
  NSAttributedString::Attributes attributes;

  const UIFont& font() const { return *NSAttributedString::get<UIFont>(attributes, Key::font); }
  const UIColor* color() const {
    return NSAttributedString::get<UIColor>(attributes, Key::foregroundColor);
  }
  const URL* link() const { return NSAttributedString::get<URL>(attributes, Key::link); }
  NSTextAlignment alignment() const {
    return NSAttributedString::get<NSParagraphStyle>(attributes, Key::paragraphStyle)->alignment;
  }
  bool has(Key key) const { return attributes.contains(key); }
};

const UIFont baseFont = UIFont::systemFont(17);

std::vector<TextRun> runsOf(const std::optional<std::string>& html,
                            const std::optional<UIFont>& font = baseFont) {
  const NSAttributedString text = HtmlParser().attributedString(html, font);
  std::vector<TextRun> runs;
  text.enumerateAttributes(
      NSMakeRange(0, text.length()),
      [&](const NSAttributedString::Attributes& attributes, NSRange range, bool&) {
        const auto from = static_cast<std::size_t>(range.location);
        const auto length = static_cast<std::size_t>(range.length);
        runs.push_back({utf8FromUTF16(text.utf16().substr(from, length)), attributes});
      });
  return runs;
}

// The single run of a fragment that gives exactly one.
TextRun onlyRun(const std::string& html) {
  const std::vector<TextRun> runs = runsOf(html);
  EXPECT_EQ(runs.size(), 1u) << html;
  return runs.empty() ? TextRun{} : runs.front();
}

TEST(HtmlParser, AbsentOrEmptyFragmentGivesEmptyText) {
  EXPECT_EQ(HtmlParser().attributedString(std::nullopt).length(), 0);
  EXPECT_EQ(HtmlParser().attributedString("").length(), 0);
}

TEST(HtmlParser, PlainTextIsOneRunWithCollapsedWhiteSpace) {
  const std::vector<TextRun> runs = runsOf(" Hello \n\t\u00A0 world  ", UIFont::boldSystemFont(15));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, " Hello world ");
  // The base font's own traits are dropped.
  EXPECT_EQ(runs[0].font(), UIFont::systemFont(15));
  EXPECT_EQ(runs[0].alignment(), NSTextAlignment::natural);
  EXPECT_EQ(runs[0].color(), nullptr);
  EXPECT_EQ(runs[0].link(), nullptr);
}

TEST(HtmlParser, DefaultFontIsAPlainLabelsFont) {
  const std::vector<TextRun> runs = runsOf("text", std::nullopt);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].font(), HtmlParser::defaultFont());
  EXPECT_EQ(HtmlParser::defaultFont(), UIFont::systemFont(17));
}

TEST(HtmlParser, EmphasisFromEmAndStrongOnly) {
  const struct {
    const char* html;
    bool bold;
    bool italic;
  } cases[] = {
      {"<em>x</em>", false, true},
      {"<strong>x</strong>", true, false},
      {"<em><strong>x</strong></em>", true, true},
      {"<strong><em>x</em></strong>", true, true},
      {"<em><em>x</em></em>", false, true},
      {"<em class=\"note\">x</em>", false, false},
      {"<em style=\"color: #FF0000\">x</em>", false, false},
      {"<b>x</b>", false, false},
      {"<i>x</i>", false, false},
      {"<u>x</u>", false, false},
  };
  for (const auto& c : cases) {
    const TextRun run = onlyRun(c.html);
    EXPECT_EQ(run.font().isBold(), c.bold) << c.html;
    EXPECT_EQ(run.font().isItalic(), c.italic) << c.html;
    EXPECT_EQ(run.font().pointSize(), 17) << c.html;
    EXPECT_FALSE(run.has(Key::underlineStyle)) << c.html;
  }
}

TEST(HtmlParser, BlocksPartWordsWithoutBreaks) {
  struct Case {
    const char* html;
    const char* text;
  };
  const Case cases[] = {
      {"<p>one</p><p>two</p>", "one two"},
      {"one<br>two", "one two"},
      {"<p>one </p>\n<p> two</p>", "one   two"},
      {"<p>in payments.</p><ul><li>Led a migration</li><li>Mentors</li></ul>",
       "in payments. Led a migration Mentors"},
      {"<div>a</div><div><p>b</p></div>c", "a b c"},
      {"<p><br></p><p>only</p>", "only"},
      {"x<b>y</b><i>z</i><span>w</span>", "xyzw"},
      {"<h2>Title</h2>body<hr>end", "Title body end"},
  };
  for (const Case& c : cases) EXPECT_EQ(HtmlParser().attributedString(c.html).string(), c.text);
}

TEST(HtmlParser, TextDecorations) {
  const TextRun underlined = onlyRun(R"(<span style="text-decoration: underline">x</span>)");
  EXPECT_EQ(*NSAttributedString::get<int>(underlined.attributes, Key::underlineStyle),
            NSUnderlineStyle::single().rawValue);
  EXPECT_FALSE(underlined.has(Key::underlineColor));

  const TextRun struck = onlyRun(R"(<span style="text-decoration:line-through;">x</span>)");
  EXPECT_EQ(*NSAttributedString::get<int>(struck.attributes, Key::strikethroughStyle),
            NSUnderlineStyle::single().rawValue);

  const TextRun both = onlyRun(R"(<span style="text-decoration: underline line-through">x</span>)");
  EXPECT_FALSE(both.has(Key::underlineStyle));
  EXPECT_FALSE(both.has(Key::strikethroughStyle));
}

TEST(HtmlParser, OnlyHexColours) {
  const TextRun red = onlyRun(R"(<span style="color: #FF0000">x</span>)");
  ASSERT_NE(red.color(), nullptr);
  EXPECT_EQ(*red.color(), UIColor(1, 0, 0, 1));
  for (const char* value : {"red", "rgb(255, 0, 0)", "#F00"}) {
    const TextRun run = onlyRun(std::string("<span style=\"color: ") + value + "\">x</span>");
    EXPECT_EQ(run.color(), nullptr) << value;
  }
}

TEST(HtmlParser, Alignment) {
  const struct {
    const char* value;
    NSTextAlignment alignment;
  } cases[] = {
      {"left", NSTextAlignment::left},       {"center", NSTextAlignment::center},
      {"right", NSTextAlignment::right},     {"justified", NSTextAlignment::justified},
      {"justify", NSTextAlignment::natural}, {"CENTER", NSTextAlignment::natural},
  };
  for (const auto& c : cases) {
    const TextRun run = onlyRun(std::string("<div style=\"text-align: ") + c.value + "\">x</div>");
    EXPECT_EQ(run.alignment(), c.alignment) << c.value;
  }
}

// An inner styled element replaces the declarations of the outer one.
TEST(HtmlParser, InnerDeclarationsReplaceOuterOnes) {
  const std::vector<TextRun> runs =
      runsOf(R"(<div style="text-align: center">a<span style="color: #00FF00">b</span></div>)");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_EQ(runs[0].alignment(), NSTextAlignment::center);
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_EQ(*runs[1].color(), UIColor(0, 1, 0, 1));
  EXPECT_EQ(runs[1].alignment(), NSTextAlignment::natural);
}

// A style attribute counts only as the element's first attribute.
TEST(HtmlParser, StyleMustBeTheFirstAttribute) {
  const TextRun run =
      onlyRun(R"(<div class="x" style="text-align: center; color: #FF0000">x</div>)");
  EXPECT_EQ(run.alignment(), NSTextAlignment::natural);
  EXPECT_EQ(run.color(), nullptr);
  // Attributes after the style stay part of its last declaration's value.
  const TextRun trailing = onlyRun(R"(<span style="color: #FF0000" class="x">x</span>)");
  EXPECT_EQ(trailing.color(), nullptr);
}

TEST(HtmlParser, Links) {
  const TextRun link = onlyRun(R"(<a href="https://example.com/search?q=a&amp;page=2">x</a>)");
  ASSERT_NE(link.link(), nullptr);
  EXPECT_EQ(link.link()->absoluteString(), "https://example.com/search?q=a&page=2");

  for (const char* href : {"mailto:ada@example.com", "tel:+61200000000", "HTTP://example.com"}) {
    SCOPED_TRACE(href);
    const TextRun run = onlyRun(std::string("<a href=\"") + href + "\">x</a>");
    ASSERT_NE(run.link(), nullptr);
    EXPECT_EQ(run.link()->absoluteString(), href);
  }
}

// Text written by other users may not carry links that run code or open
// anything but a web page, a mail or a call.
TEST(HtmlParser, UnsafeLinksAreDropped) {
  for (const char* href : {"javascript:alert(1)", "JavaScript:alert(1)", "data:text/html,x",
                           "file:///etc/passwd", "/relative/path", "not a url"}) {
    SCOPED_TRACE(href);
    const TextRun run = onlyRun(std::string("<a href=\"") + href + "\">x</a>");
    EXPECT_EQ(run.link(), nullptr);
    EXPECT_EQ(run.text, "x");
  }
}

TEST(HtmlParser, ScriptsStylesAndCommentsGiveNoText) {
  EXPECT_EQ(HtmlParser()
                .attributedString("a &amp; b<!-- note --><script>alert('x')</script>"
                                  "<style>p { color: red }</style>&lt;c&gt;")
                .string(),
            "a & b<c>");
}

TEST(HtmlParser, RichFragment) {
  const std::vector<TextRun> runs = runsOf(
      "<p>Hi "
      "<strong>Ada</strong>,</p><ul><li><em>first</em></li><li>second</li></ul>"
      "call<br><a href=\"tel:123\">us</a><script>x()</script><a "
      "href=\"javascript:x()\">!</a>");
  ASSERT_EQ(runs.size(), 7u);
  const std::vector<std::string> texts = {"Hi ", "Ada", ", ", "first ", "second call ", "us", "!"};
  for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].text, texts[i]);
  EXPECT_TRUE(runs[1].font().isBold());
  EXPECT_TRUE(runs[3].font().isItalic());
  EXPECT_FALSE(runs[4].font().isItalic());
  EXPECT_EQ(runs[5].link()->absoluteString(), "tel:123");
  EXPECT_EQ(runs[6].link(), nullptr);
}

TEST(HtmlParser, TheLeadingTextOfALongFragmentIsItsBeginning) {
  // Thousands of styled paragraphs, a script and a long comment first: the
  // beginning comes out as the whole fragment's does, without the rest.
  std::string html =
      "<script>" + std::string(9000, 'x') + "</script><!--" + std::string(9000, '-') + "-->";
  for (int i = 0; i < 4000; ++i) {
    html += "<p><strong>Led " + std::to_string(i) + "</strong> a <em>migration</em></p>";
  }
  const HtmlParser parser;
  const NSAttributedString whole = parser.attributedString(html, baseFont);
  const NSAttributedString leading = parser.leadingAttributedString(html, baseFont, 500);
  ASSERT_GE(leading.length(), 500);
  EXPECT_LT(leading.length(), 1000);
  EXPECT_TRUE(leading == whole.attributedSubstring(NSMakeRange(0, leading.length())));

  // A fragment shorter than asked for comes out whole.
  const std::string short_ = "<p>Hi <strong>Ada</strong></p>";
  EXPECT_TRUE(parser.leadingAttributedString(short_, baseFont, 500) ==
              parser.attributedString(short_, baseFont));
  EXPECT_EQ(parser.leadingAttributedString(std::nullopt, baseFont, 500).length(), 0);
}

// Long fragments whose first few kilobytes, parsed alone, do not begin as
// the whole does: text a table holds outside its cells goes before the
// table, and a character or a character reference cut in two at the end
// of those bytes is another character there.
TEST(HtmlParser, TheLeadingTextBeginsAsTheWholeDoesWhereverThePartReadIsCut) {
  // Plain words filling the first 4,095 bytes, then `tail`: the first
  // bytes end inside it.
  const auto cutInside = [](const std::string& tail) {
    std::string html = "<p>";
    while (html.size() + 5 <= 4095) html += "word ";
    html.append(4095 - html.size(), 'x');
    html += tail;
    for (int i = 0; i < 200; ++i) html += " after the cut";
    return html + "</p>";
  };
  std::string table = "<table>";
  for (int i = 0; i < 400; ++i) table += "<tr><td>cell " + std::to_string(i) + "</td></tr>";
  table += "stray text</table><p>After the table</p>";
  const struct {
    const char* name;
    std::string html;
    std::string begins;
  } cases[] = {
      {"a long table with text outside its cells", table, "stray text cell 0 cell 1"},
      {"a paragraph separator cut in two", cutInside("\u2029more"), "word word"},
      {"a character reference cut short", cutInside("&amp;more"), "word word"},
  };
  const HtmlParser parser;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const NSAttributedString whole = parser.attributedString(c.html, baseFont);
    const NSAttributedString leading = parser.leadingAttributedString(c.html, baseFont, 500);
    ASSERT_GE(leading.length(), 500);
    EXPECT_LT(leading.length(), whole.length());
    EXPECT_EQ(leading.string().substr(0, c.begins.size()), c.begins);
    EXPECT_TRUE(leading == whole.attributedSubstring(NSMakeRange(0, leading.length())));
  }
}

TEST(HtmlParser, DeepNestingCostsTheSameAtEveryLevel) {
  // Spans nested 20,000 deep, each with its own colour and text, inside an
  // emphasis and a link: every run takes the innermost declarations and the
  // emphasis and link around it. Rescanning the levels for every run would
  // take minutes.
  constexpr int depth = 20000;
  std::string html = "<em><a href=\"https://example.com/\">";
  for (int level = 0; level < depth; ++level) {
    html += level % 2 ? "<span style=\"color: #FF0000\">r" : "<span style=\"color: #00FF00\">g";
  }
  const std::vector<TextRun> runs = runsOf(html);
  ASSERT_EQ(runs.size(), static_cast<std::size_t>(depth));
  for (const std::size_t index : {std::size_t{0}, std::size_t{1}, runs.size() - 1}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(runs[index].text, index % 2 ? "r" : "g");
    EXPECT_EQ(*runs[index].color(), index % 2 ? UIColor(1, 0, 0, 1) : UIColor(0, 1, 0, 1));
    EXPECT_TRUE(runs[index].font().isItalic());
    EXPECT_EQ(runs[index].link()->absoluteString(), "https://example.com/");
  }
}

TEST(HtmlParser, FormattingElementsReachTheParserWithoutTheirAttributes) {
  const struct {
    const char* html;
    const char* parsed;
  } cases[] = {
      {"<b class=\"a\">x</b><i id=1>y</i><U Lang=en>z</U>", "<b>x</b><i>y</i><u>z</U>"},
      // With attributes em and strong still give no emphasis.
      {"<em class=\"note\">x</em><STRONG style='color: red'>y</STRONG><em>z</em>",
       "<em x>x</em><strong x>y</STRONG><em>z</em>"},
      {"<font color=red>x</font><font class=a>y</font>", "<font color>x</font><font>y</font>"},
      // A quoted value may hold the tag's end; a tag closed by "/" too.
      {"<b title=\"a > b\" data-x='c>d'>x<s/>", "<b>x<s/>"},
      {"<b class=x/>y", "<b>y"},
      // Links, styled spans and divs, end tags and other elements stay.
      {"<a href=\"https://example.com/?a=1\">l</a><span style=\"color: #FF0000\">s</span>",
       "<a href=\"https://example.com/?a=1\">l</a><span style=\"color: #FF0000\">s</span>"},
      {"<p class=x>t</b class=y>", "<p class=x>t</b class=y>"},
      // Comments and the text of raw-text elements are not markup.
      {"<!-- <b class=x> --><!--><b class=y>", "<!-- <b class=x> --><!--><b>"},
      {"<textarea><b class=x>t</textarea ><b class=y>", "<textarea><b class=x>t</textarea ><b>"},
      {"<title><em class=x></title><script>'<b class=x>'</script>",
       "<title><em class=x></title><script>'<b class=x>'</script>"},
      {"<plaintext><b class=x>", "<plaintext><b class=x>"},
      // A tag that the text cuts short is left for the parser to drop.
      {"a <b class=\"x", "a <b class=\"x"},
      {"1 < 2 <3 <b", "1 < 2 <3 <b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HtmlParser::withoutFormattingAttributes(c.html), c.parsed) << c.html;
  }
  // What a raw-text element holds is its text.
  EXPECT_EQ(HtmlParser().attributedString("<textarea><b class=x>t</textarea>").string(),
            "<b class=x>t");
}

TEST(HtmlParser, ManyUnclosedFormattingElementsWithDistinctAttributes) {
  // 6,000 paragraphs, each opening a strong and an em of its own class that
  // are never closed: a parser keeping every one of them open copies them
  // all into every following paragraph (tens of millions of elements, over
  // five minutes under the sanitizers). Every run stays bold and not italic.
  constexpr int count = 6000;
  std::string html;
  std::string text;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    html += "<strong><em class=\"c" + n + "\"><font face=\"f" + n + "\"><p>" + n;
    text += (i == 0 ? "" : " ") + n;
  }
  const std::vector<TextRun> runs = runsOf(html);
  std::string joined;
  for (const TextRun& run : runs) {
    joined += run.text;
    EXPECT_TRUE(run.font().isBold()) << run.text;
    EXPECT_FALSE(run.font().isItalic()) << run.text;
  }
  EXPECT_EQ(joined, text);
}

}  // namespace
