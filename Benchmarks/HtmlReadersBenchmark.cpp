// The web views' HTML readers over pages of many script elements (each
// holding block tags) and of many short paragraphs, from 1,000 to 8,000
// elements: the time grows in step with the page (Complexity reports the fit).
//   BM_SummaryOfScripts       a summary drawn by the app's renderer
//   BM_SummaryOfParagraphs    the same over paragraphs with bold and italic
//   BM_PlainTextOfScripts     a page drawn without a renderer
//   BM_LayoutOfStyledSummary  a summary of bold and italic runs read and
//                             laid out, 2,000 to 32,000 paragraphs
//   BM_LayoutOfLetterRuns     4,000 to 16,000 bold and italic letters laid
//                             out, in one paragraph (/0) or with paragraph
//                             separators (/1) or carriage returns (/2)
//                             between them: pasted text
//   BM_FirstDrawOfLetterRuns  the first screen of the one paragraph drawn,
//                             as the web view's main thread draws it
//   BM_LayoutOfLongCharacters, BM_FirstDrawOfLongCharacters  the same for
//                             text no line break can cut: 4,000 to 64,000
//                             styled marks on one letter (/0), emoji joined
//                             into one (/1), or eight marks to a letter (/2);
//                             and words of such letters: eight marks to a
//                             letter in runs of their own (/3), thirty in
//                             their word's run with spaces between words
//                             (/4) or none (/5); and zero-width characters
//                             in runs of their own (/6) or direction marks
//                             (/7), of which a line holds any number; and
//                             hostile text a résumé may hold: a letter
//                             before marks of direction left to right and
//                             right to left by turns (/8), the same every
//                             1,024 marks (/9), a letter before styled
//                             zero-width characters (/10), letters of 44
//                             styled marks each (/11), and the zero-width
//                             pages /6 and /8 below a line of text (/12,
//                             /13); drawn first as the web view draws them
//   BM_LayoutOfMixedDirections  4,000 to 16,000 letters of Hebrew with
//                             Latin words (/0), or the reverse (/1), in one
//                             paragraph laid out and every screen of it
//                             drawn: many of its lines begin with a word
//                             running the other way
// and over summaries whose paragraphs each open formatting elements of their
// own attributes and never close them (250 to 2,000 paragraphs):
//   BM_ParseOfUnclosedFormatting          the HTML parser on the summary as
//                                         it stands (the square of its size)
//   BM_GuardedParseOfUnclosedFormatting   the parser on it as the summary's
//                                         conversion hands it over
//   BM_SummaryOfUnclosedFormatting        the whole conversion
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Benchmarks/InTurnWithPeer.h"
#include "Benchmarks/RawPangoText.h"
#include "Platform/UI/Text/ParagraphsLayout.h"
#include "Platform/UI/UIGraphicsImageRenderer.h"
#include "Platform/WebKit/WKWebView.h"
#include "VellomarMobile/Configuration/HtmlParser.h"
#include "VellomarMobile/Configuration/WebViewText.h"
#include "VellomarMobile/Foundation/HtmlDocument.h"

namespace {

std::string scripts(std::int64_t count) {
  std::string page;
  for (std::int64_t i = 0; i < count; ++i) page += "<script>document.write('<p>x</p>')</script>";
  return page + "<p>The end.</p>";
}

std::string paragraphs(std::int64_t count) {
  std::string page;
  for (std::int64_t i = 0; i < count; ++i) page += "<p>Led a <b>migration</b>, <i>twice</i>.</p>";
  return page;
}

// A page's first draw is a part of its first frame, which has 100 ms.
constexpr double kFirstDrawBudgetMs = 100;

// The time per element (`element_us`, microseconds) beside its budget: the
// readers' time grows in step with the page.
void setElementBudget(benchmark::State& state, double microseconds) {
  state.counters["element_us"] = benchmark::Counter(
      static_cast<double>(state.range(0)) * 1e-6,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["element_us_budget"] = microseconds;
}

void BM_SummaryOfScripts(benchmark::State& state) {
  const std::string page = WebViewText::htmlStringWithFormat(scripts(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(WebViewText::renderedHTML(page));
  state.SetComplexityN(state.range(0));
  setElementBudget(state, 15);
}
BENCHMARK(BM_SummaryOfScripts)->RangeMultiplier(2)->Range(1000, 8000)->Complexity();

void BM_SummaryOfParagraphs(benchmark::State& state) {
  const std::string page = WebViewText::htmlStringWithFormat(paragraphs(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(WebViewText::renderedHTML(page));
  state.SetComplexityN(state.range(0));
  setElementBudget(state, 75);
}
BENCHMARK(BM_SummaryOfParagraphs)->RangeMultiplier(2)->Range(1000, 8000)->Complexity();

void BM_PlainTextOfScripts(benchmark::State& state) {
  const std::string page = scripts(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(WKWebViewConfiguration::plainTextRendering(page));
  }
  state.SetComplexityN(state.range(0));
  setElementBudget(state, 0.5);
}
BENCHMARK(BM_PlainTextOfScripts)->RangeMultiplier(2)->Range(1000, 8000)->Complexity();

// A summary of paragraphs with a bold and an italic run each, read and laid
// out as its web view does on a phone's width (on its work queue), from
// 2,000 to 32,000 paragraphs: the time grows in step with the page, so each
// size has the same budget for a paragraph, twice the figure seen on a quiet
// machine (a page laid out as one text took 0.27 ms a paragraph at 2,000,
// more the longer the page).
void BM_LayoutOfStyledSummary(benchmark::State& state) {
  std::string page;
  for (std::int64_t i = 0; i < state.range(0); ++i) page += "<p><b>x</b><i>y</i></p>";
  page = WebViewText::htmlStringWithFormat(page);
  TextLayout::Style style;
  style.font = UIFont::systemFont(16);
  style.lineBreakMode = NSLineBreakMode::byWordWrapping;
  style.width = 374;
  for (auto _ : state) {
    const ParagraphsLayout layout(WebViewText::renderedHTML(page).text, style);
    benchmark::DoNotOptimize(layout.size());
  }
  state.SetComplexityN(state.range(0));
  setElementBudget(state, 100);
}
BENCHMARK(BM_LayoutOfStyledSummary)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// A summary pasted without paragraph marks: `count` letters, bold and
// italic by turns, with nothing (0), a paragraph separator (1) or a
// carriage return (2) between each two.
NSAttributedString letterRuns(std::int64_t count, std::int64_t between) {
  const char* const separators[] = {"", "\u2029", "\r"};
  const NSAttributedString separator(separators[between]);
  NSMutableAttributedString text;
  for (std::int64_t i = 0; i < count; ++i) {
    if (i > 0) text.append(separator);
    text.append(NSAttributedString(
        i % 2 ? "y" : "x", {{NSAttributedString::Key::font,
                             i % 2 ? UIFont::italicSystemFont(16) : UIFont::boldSystemFont(16)}}));
  }
  return text;
}

// The web view's text style on a phone's width.
TextLayout::Style phoneWidth() {
  TextLayout::Style style;
  style.font = UIFont::systemFont(16);
  style.lineBreakMode = NSLineBreakMode::byWordWrapping;
  style.width = 374;
  return style;
}

// `text` laid out at a phone's width in each iteration; `pieces` counts
// the layout's pieces.
void layOutEachTime(benchmark::State& state, const NSAttributedString& text) {
  std::size_t pieces = 0;
  for (auto _ : state) {
    const ParagraphsLayout layout(text, phoneWidth());
    pieces = layout.pieceCount();
    benchmark::DoNotOptimize(layout.size());
  }
  state.counters["pieces"] = static_cast<double>(pieces);
}

// The first screen of `text` drawn, on a layout made (and let go of)
// untimed for each iteration, as the web view's main thread draws it:
// within a first frame's budget.
void drawFirstScreenEachTime(benchmark::State& state, const NSAttributedString& text) {
  const UIGraphicsImageRenderer renderer(CGSize{374, 600});
  std::optional<ParagraphsLayout> layout;
  for (auto _ : state) {
    state.PauseTiming();
    layout.reset();
    layout.emplace(text, phoneWidth());
    state.ResumeTiming();
    benchmark::DoNotOptimize(renderer.image([&](UIGraphicsImageRendererContext& context) {
      layout->draw(context.cgContext(), {0, 0}, {0, 0, 374, 600});
    }));
  }
  state.counters["budget_ms"] = kFirstDrawBudgetMs;
}

// The first screen of `text` drawn as the web view draws its page on a
// phone's 400 by 700 point screen, on a layout made for it untimed: laid
// out 8 points in from either side (the body's margin), drawn from 8
// points below the screen's top, the clip's rows shifted by the margin, so
// the band drawn begins 8 points above the text. The time of the draw
// alone, in milliseconds.
double firstScreenDrawnAsTheWebView(const NSAttributedString& text) {
  constexpr CGFloat kMargin = 8;
  const CGSize screen{400, 700};
  TextLayout::Style style = phoneWidth();
  style.width = screen.width - 2 * kMargin;
  const UIGraphicsImageRenderer renderer(screen);
  const ParagraphsLayout layout(text, style);
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(renderer.image([&](UIGraphicsImageRendererContext& context) {
    layout.draw(context.cgContext(), {kMargin, kMargin},
                CGRect{0, 0, screen.width, screen.height}.offsetBy(-kMargin, -kMargin));
  }));
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The time grows in step with the letters, whatever stands between them:
// each size has the same budget for a letter (`element_us`), twice the
// figure seen on a quiet machine. Laid out as one text, one paragraph of
// 4,000 took 0.15 ms a letter and 16,000 0.57 ms.
void BM_LayoutOfLetterRuns(benchmark::State& state) {
  const NSAttributedString text = letterRuns(state.range(0), state.range(1));
  layOutEachTime(state, text);
  state.SetComplexityN(state.range(0));
  setElementBudget(state, 30);
}
BENCHMARK(BM_LayoutOfLetterRuns)
    ->ArgsProduct({{4000, 8000, 16000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// The first draw of a screen of the paragraph, on a layout made (untimed)
// for each, as the main thread draws it: the same time at every length,
// well within a main thread's 100 ms (drawn from one layout of the whole,
// 0.5 s at 4,000 letters and 10.7 s at 16,000).
void BM_FirstDrawOfLetterRuns(benchmark::State& state) {
  const NSAttributedString text = letterRuns(state.range(0), 0);
  drawFirstScreenEachTime(state, text);
}
BENCHMARK(BM_FirstDrawOfLetterRuns)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond);

// Text whose lines no break can cut: `count` marks, bold and italic by
// turns, each a run of its own, on one letter (0: a summary's
// `x<b>&#x301;</b><i>&#x302;</i>…`, one character), `count` emoji joined
// into one by zero-width joiners (1), or eight marks on each of `count` / 8
// letters (2): more runs than a line of any other text holds. Or words of
// five such letters with spaces between them (3); or of five letters with
// thirty marks each, a run to a word, with spaces between the words (4) or
// none (5): a line of them is longer than a stretch, though each word
// wraps as any other. Or `count` zero-width characters, word joiners,
// zero-width spaces and soft hyphens by turns, each a run of its own (6),
// or left-to-right marks in one run (7): nothing wide, all on one line.
// Or what anyone may put in a résumé's summary: a letter, then `count`
// left-to-right and right-to-left marks by turns, in one run, each a
// change of direction (8), or a letter before every 1,024 of them (9); a
// letter before the zero-width characters of (6) (10); `count` / 44
// letters of 44 marks each, a run to each mark (11); or a line of text,
// then the zero-width characters of (6) (12) or the marks of (8) (13) in
// a paragraph below it.
NSAttributedString longCharacters(std::int64_t count, std::int64_t shape) {
  const char* const people[] = {"\U0001F468", "\U0001F469", "\U0001F467", "\U0001F466"};
  const char* const zeroWidth[] = {"\u2060", "\u200B", "\u00AD"};
  NSMutableAttributedString text;
  if (shape == 12 || shape == 13) {
    text.append(NSAttributedString("Backend-leaning engineer, eight years.\n"));
    text.append(longCharacters(count, shape == 12 ? 6 : 8));
    return text;
  }
  if (shape == 4 || shape == 5) {
    std::string letter = "i";
    for (int i = 0; i < 30; ++i) letter += i % 2 ? "\u0302" : "\u0301";
    for (std::int64_t i = 0; i < count; i += 5 * 30) {
      if (i > 0 && shape == 4) text.append(NSAttributedString(" "));
      std::string word;
      for (std::int64_t j = i; j < std::min(count, i + 5 * 30); j += 30) word += letter;
      text.append(NSAttributedString(
          word, {{NSAttributedString::Key::font,
                  i % 300 ? UIFont::italicSystemFont(16) : UIFont::boldSystemFont(16)}}));
    }
    return text;
  }
  if (shape == 7 || shape == 8 || shape == 9) {
    std::string marks;
    for (std::int64_t i = 0; i < count; ++i) {
      if (shape == 9 ? i % 1024 == 0 : shape == 8 && i == 0) marks += "x";
      marks += shape == 7 || i % 2 == 0 ? "\u200E" : "\u200F";
    }
    return NSAttributedString(marks);
  }
  if (shape == 0 || shape == 10) text.append(NSAttributedString("x"));
  for (std::int64_t i = 0; i < count; ++i) {
    std::string character = i % 2 ? "\u0302" : "\u0301";
    if (shape == 1) character = std::string(i > 0 ? "\u200D" : "") + people[i % 4];
    if (shape == 6 || shape == 10) character = zeroWidth[i % 3];
    if (shape == 3 && i > 0 && i % (5 * 8) == 0) text.append(NSAttributedString(" "));
    if ((shape == 2 || shape == 3) && i % 8 == 0) text.append(NSAttributedString("x"));
    if (shape == 11 && i % 44 == 0) text.append(NSAttributedString("x"));
    text.append(NSAttributedString(
        character, {{NSAttributedString::Key::font,
                     i % 2 ? UIFont::italicSystemFont(16) : UIFont::boldSystemFont(16)}}));
  }
  return text;
}

// Laid out as the web view's work queue does, in turn with its peer,
// three rounds to an iteration: as many characters of ordinary text
// (sentences of short words, a bold and an italic word in each) in
// paragraphs of some 600, each laid out by Pango itself as a layout of its
// own (Benchmarks/RawPangoText.h), none of it through ParagraphsLayout or
// TextLayout: a slowdown of those moves the ratio (`ratio`,
// Benchmarks/InTurnWithPeer.h), where a peer laid out by them (the letter
// runs, before) moved with it. In step with the characters, as the peer
// is, so each shape has about the same ratio at every length; each row's
// budget is about one and a half times the most it read, the range given
// beside it (4,000 / 16,000 / 64,000), in four runs on processors 10 and 11
// of the tree of 9d972b3b (one of them in a whole run of scripts/bench.sh),
// in fast spells of the host's processors. A plant that laid
// out every piece twice read 1.3 to 2.0 times these (the zero-width
// characters' and marks' of direction most, /6 to /13, the accented words'
// 1.3 to 1.4). The text layout's work made faster lowers them, and the
// budgets are to come down with it. Alone, a mark's time (`element_us`)
// read 9 to 17 µs in fast spells and 26 to 39 µs in slow ones before. Laid
// out as one line, as before, a letter's 16,000 marks took 5.0 s, 16,000
// emoji 11.9 s and 2,000 letters of eight marks 0.9 s. Letters of many
// marks wrap where one layout of the whole wraps them, from stretches
// grown past a line; cut into lines of 128 runs instead, mid-word, they
// took a half to three quarters of the time. A letter before marks of
// direction by turns (/8, /9, /13), grown into one piece of 16 stretches,
// took 25-30 µs a mark at 4,000 and more the longer it was (its stretches
// after the letter grown as far, each a line of thousands of Pango's runs
// in mixed directions).
constexpr double kLongCharactersRatioBudgets[][3] = {
    {0.51, 0.39, 0.36},  // /0: 0.32-0.34 / 0.24-0.26 / 0.23-0.24
    {1.3, 0.83, 0.7},    // /1: 0.75-0.82 / 0.52-0.55 / 0.45-0.46
    {12, 12, 13},        // /2: 7.6-7.7 / 7.4-7.7 / 7.5-8.1
    {13, 12, 13},        // /3: 7.4-8.6 / 7.5-7.9 / 7.6-8.2
    {1.2, 1.4, 1.4},     // /4: 0.78 / 0.92-0.93 / 0.91-0.93
    {1.1, 1.1, 1.1},     // /5: 0.69-0.72 / 0.69-0.71 / 0.71-0.73
    {4.8, 4.7, 4.7},     // /6: 3.0-3.2 / 3.1 / 3.1
    {0.47, 0.47, 0.51},  // /7: 0.31 / 0.31 / 0.31-0.34
    {8.2, 7.4, 7.6},     // /8: 5.2-5.4 / 4.8-4.9 / 4.6-5.1
    {11, 11, 11},        // /9: 7.1-7.3 / 7.0-7.2 / 6.9-7.0
    {5.4, 5, 4.7},       // /10: 3.4-3.6 / 3.2-3.3 / 3.0-3.1
    {11, 11, 11},        // /11: 6.7-6.9 / 6.8-7.0 / 6.6-6.7
    {4.8, 4.8, 4.8},     // /12: 3.1-3.2 / 3.1-3.2 / 3.0-3.2
    {8.4, 7.6, 7.2},     // /13: 5.3-5.6 / 4.7-5.0 / 4.7-4.8
};
// The row of a budget's length: 4,000, 16,000 or 64,000.
std::size_t lengthRow(std::int64_t characters) {
  return characters <= 4000 ? 0 : characters <= 16000 ? 1 : 2;
}
constexpr int kLongCharactersRounds = 3;
void BM_LayoutOfLongCharacters(benchmark::State& state) {
  const NSAttributedString text = longCharacters(state.range(0), state.range(1));
  std::size_t pieces = 0;
  timedInTurnWithPeer(
      state, "layout",
      [&] {
        const ParagraphsLayout layout(text, phoneWidth());
        pieces = layout.pieceCount();
        benchmark::DoNotOptimize(layout.size());
      },
      "rawPango",
      [&] {
        const RawPangoText raw(state.range(0), phoneWidth().width);
        benchmark::DoNotOptimize(raw.height());
      },
      kLongCharactersRatioBudgets[state.range(1)][lengthRow(state.range(0))],
      kLongCharactersRounds);
  state.counters["pieces"] = static_cast<double>(pieces);
  state.counters["element_us"] =
      state.counters["layout_ms"] * 1000 / static_cast<double>(state.range(0));
}
BENCHMARK(BM_LayoutOfLongCharacters)
    ->ArgsProduct({{4000, 16000, 64000}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}})
    ->Unit(benchmark::kMillisecond);

// The first draw of a screen of it, as the main thread draws it: within a
// first frame's 100 ms at every length (from one line of the whole, a
// letter's 4,000 marks took 0.22 s and 16,000 3.4 s, 16,000 emoji 8.4 s).
// A screen of letters with eight marks each, in runs of their own, holds
// some 10,000 runs, each shaped where it is drawn: the closest to the
// budget (cut mid-word into lines of 128 runs, a screen held a third of
// them and took a third of the time). Drawn as the web view draws them,
// from 8 points above the text, the pages that drew nothing were shaped
// all the same where their pieces as high as nothing lay inside the rows
// drawn: styled zero-width characters (/6) took 222 ms at 64,000, below a
// line of text (/12) 290 ms; a letter before 4,000 marks of direction (/8,
// /9, /13), one piece shaped whole, 150-160 ms; letters of 44 styled marks
// (/11), in lines of 2,000 runs, 502 ms at 64,000. No piece holds more
// than a grown stretch now (320 runs), so a screen's 37 lines hold some
// 12,000 runs at most, the accented pages' (/2, /3, /11) 45-55 ms.
//
// Each draw in turn with its peer's, the first screen of 4,000 characters
// of ordinary text laid out by Pango itself (Benchmarks/RawPangoText.h,
// the layout made untimed) drawn by Pango and cairo into an image of the
// web view's screen, 8 points in from its edges: some 0.4 ms, none of it
// through ParagraphsLayout or TextLayout. Both drawn as the web view draws
// them, each on a layout made untimed for it: the budget is on the ratio
// (`ratio`, Benchmarks/InTurnWithPeer.h), each row's about 1.6 times the
// most it read, the range given beside it (4,000 / 16,000 / 64,000, four
// runs on processors 10 and 11 of the tree of 9d972b3b, one of them in a
// whole run of scripts/bench.sh), and twice it for the pages that draw next
// to nothing (/6, /7: a few hundredths of a millisecond, where the image's
// page faults are a part of the figure, and a slow spell of the host's
// memory doubles it). A plant
// that laid out every piece twice read 1.4 to 2.1 times these but on those
// two pages, which lay no piece out where they draw. The text layout's work
// made faster lowers them, and the budgets are to come down with it. Alone
// (`draw_ms`), those draws read 44 to 62 ms in fast spells of the host and
// 74 to 103 ms in slow ones, before the pieces were bounded.
constexpr double kFirstDrawRatioBudgets[][3] = {
    {2.2, 2.4, 2.7},     // /0: 1.1-1.3 / 1.2-1.5 / 1.5-1.6
    {6.4, 6.5, 6.3},     // /1: 3.5-4.0 / 3.2-4.0 / 3.7-3.9
    {70, 170, 170},      // /2: 38-43 / 86-101 / 92-101
    {74, 180, 180},      // /3: 42-46 / 109-111 / 94-109
    {6.2, 27, 91},       // /4: 2.6-3.8 / 12-17 / 43-56
    {5.9, 24, 85},       // /5: 2.8-3.6 / 10-15 / 39-53
    {0.27, 0.44, 0.45},  // /6: 0.11-0.13 / 0.18-0.22 / 0.18-0.22
    {0.18, 0.22, 0.34},  // /7: 0.045-0.085 / 0.065-0.11 / 0.087-0.17
    {3.4, 3.6, 3.8},     // /8: 1.7-2.1 / 1.6-2.2 / 1.6-2.3
    {12, 49, 110},       // /9: 6.4-7.2 / 22-30 / 50-64
    {2, 2.2, 2.1},       // /10: 0.98-1.2 / 0.98-1.3 / 0.96-1.3
    {62, 170, 170},      // /11: 31-38 / 78-103 / 89-103
    {0.68, 0.93, 0.87},  // /12: 0.32-0.42 / 0.40-0.58 / 0.42-0.54
    {3.9, 3.9, 3.9},     // /13: 1.8-2.4 / 1.8-2.4 / 1.8-2.4
};
void BM_FirstDrawOfLongCharacters(benchmark::State& state) {
  const NSAttributedString text = longCharacters(state.range(0), state.range(1));
  timedInTurnWithPeer(
      state, "draw", [&] { return firstScreenDrawnAsTheWebView(text); }, "rawPangoDraw",
      [&] {
        const RawPangoText raw(4000, 400 - 2 * 8);
        const auto start = std::chrono::steady_clock::now();
        raw.drawFirstScreen(400, 700, 8);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
      },
      kFirstDrawRatioBudgets[state.range(1)][lengthRow(state.range(0))]);
}
// Sixteen draws each: a draw of a millisecond would otherwise be repeated
// hundreds of times, each on a layout made for it.
BENCHMARK(BM_FirstDrawOfLongCharacters)
    ->ArgsProduct({{4000, 16000, 64000}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}})
    ->Iterations(16)
    ->Unit(benchmark::kMillisecond);

// A note of `count` letters in Hebrew naming posts and places in English
// (0), or in English naming them in Hebrew (1), in one paragraph: a word of
// its own direction, then sentences mostly of the other, every other word
// bold (a run to a word, as a summary's formatting makes them).
NSAttributedString mixedDirections(std::int64_t count, std::int64_t leftToRight) {
  const std::string sentence = leftToRight ? "ראיון שני עם מנהלת Vellomar ומועמד בכיר מחר. "
                                           : "Senior engineer offers מועמד at Vellomar, Tel Aviv. ";
  NSMutableAttributedString text{NSAttributedString(leftToRight ? "Note " : "הערה ")};
  for (std::size_t word = 0, at = 0; text.length() < count; ++word) {
    const std::size_t end = sentence.find(' ', at) + 1;
    NSAttributedString::Attributes attributes;
    if (word % 2) attributes[NSAttributedString::Key::font] = UIFont::boldSystemFont(16);
    text.append(NSAttributedString(sentence.substr(at, end - at), attributes));
    at = end == sentence.size() ? 0 : end;
  }
  return text;
}

// The layout and a draw of all of it, screen by screen as a scrolled view
// draws it: the time grows in step with the letters, as each is drawn from
// a piece of a few lines; the budget is twice a quiet machine's 8 us a
// letter. (When the rest of the paragraph from the first line beginning
// the other way was laid out and drawn whole, 16,000 letters took 28 us
// each and the reverse 38, 4,000 17 and 12.)
void BM_LayoutOfMixedDirections(benchmark::State& state) {
  const NSAttributedString text = mixedDirections(state.range(0), state.range(1));
  const UIGraphicsImageRenderer renderer(CGSize{374, 600});
  std::size_t pieces = 0;
  for (auto _ : state) {
    const ParagraphsLayout layout(text, phoneWidth());
    pieces = layout.pieceCount();
    benchmark::DoNotOptimize(renderer.image([&](UIGraphicsImageRendererContext& context) {
      for (CGFloat top = 0; top < layout.size().height; top += 600) {
        layout.draw(context.cgContext(), {0, -top}, {0, top, 374, 600});
      }
    }));
  }
  state.counters["pieces"] = static_cast<double>(pieces);
  state.SetComplexityN(state.range(0));
  setElementBudget(state, 16);
}
BENCHMARK(BM_LayoutOfMixedDirections)
    ->ArgsProduct({{4000, 8000, 16000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

std::string unclosedFormatting(std::int64_t count) {
  std::string page;
  for (std::int64_t i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    page += "<strong><em class=\"c" + n + "\"><font face=\"f" + n + "\"><p>" + n;
  }
  return page;
}

// The paragraph counts of the summaries, timed in milliseconds.
void overUnclosedFormatting(benchmark::internal::Benchmark* benchmark) {
  for (const int count : {250, 500, 1000, 2000}) benchmark->Arg(count);
  benchmark->Unit(benchmark::kMillisecond)->Complexity();
}

// The parser on the summary as `prepared` hands it over.
void parseOfUnclosedFormatting(benchmark::State& state,
                               std::string (*prepared)(std::string_view html)) {
  const std::string page = unclosedFormatting(state.range(0));
  for (auto _ : state) {
    const HtmlDocument document = HtmlDocument::parseBodyFragment(prepared(page));
    benchmark::DoNotOptimize(document.body());
  }
  state.SetComplexityN(state.range(0));
}

// The parser unguarded: the reference the guarded parse is read against,
// which grows with the square of the summary and more.
void BM_ParseOfUnclosedFormatting(benchmark::State& state) {
  parseOfUnclosedFormatting(state, [](std::string_view html) { return std::string(html); });
  state.counters["peer"] = 1;
}
BENCHMARK(BM_ParseOfUnclosedFormatting)->Apply(overUnclosedFormatting);

void BM_GuardedParseOfUnclosedFormatting(benchmark::State& state) {
  parseOfUnclosedFormatting(state, &HtmlParser::withoutFormattingAttributes);
  setElementBudget(state, 30);
}
BENCHMARK(BM_GuardedParseOfUnclosedFormatting)->Apply(overUnclosedFormatting);

void BM_SummaryOfUnclosedFormatting(benchmark::State& state) {
  const std::string page = unclosedFormatting(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(HtmlParser().attributedString(page));
  state.SetComplexityN(state.range(0));
  setElementBudget(state, 50);
}
BENCHMARK(BM_SummaryOfUnclosedFormatting)->Apply(overUnclosedFormatting);

}  // namespace

BENCHMARK_MAIN();
