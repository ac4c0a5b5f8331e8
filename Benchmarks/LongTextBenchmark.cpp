// The first draw of a view whose text Pango's own wrap would break in
// the square of its length: a word longer than a line, white space wider
// than one (after a tab, double spaces, a link longer than a line,
// underlined, after Hebrew words), in a focused text view on a phone's
// width; a label of a card's size showing as many lines as it holds (a
// word, a link with a long token, a task's title of a word, a tab and
// thousands of spaces); a label sized to its text first (`sizeThatFits`,
// two lines). Each iteration makes the view, gives it its text (one of its
// own: the thread keeps its recent texts' layouts), draws it once through
// `ViewRenderer::image` (laid out first, as a frame is) and is timed whole,
// in turn with a peer that does not pass through TextLayout: Pango's
// unbounded layout of an ordinary paragraph of as many characters, shaped
// once and drawn with cairo into an image of the view's size. The ratio
// holds at every length where the draw grows as the text does; a first
// draw is a part of a first frame, which has 100 ms. (Pango wrapped those
// words and white space a character at a time, shaping the rest again for
// each line, and a label laid its text out again for every line it did not
// show: at the first length, run in turn on a busy machine, the word 1.5 s,
// letters and stars 21 s, the spaces 104-186 ms, the card's word 15 s, its
// link 1.2 s, the title 59 s and the sized label 1.7 s, beside 10-25, 31-83,
// 5-25, 9-24, 9-24, 3-11 and 19-49 ms now, the same ratios at four times
// the length.) A label limited to lines lays out a prefix of its text: a
// single line of `x` and 32,000 pairs of direction marks measured by
// `sizeThatFits`, the same in three lines, a summary card's three lines of
// it and of `a` and `ש` by turns (64,000 characters), which Pango orders in
// the square of their runs, took 2.2 s, 11 ms, 11 ms and 4.7 s laid out
// whole at the first length, beside 0.4-6 ms now at either length.
// Each row's budget is about twice its ratio read in a whole run of
// scripts/bench.sh on processors 10 and 11, a label's at four times the
// length a budget of its own (its draw stays as its lines do while the
// peer grows); those of the card's word and link, whose peers take about
// a millisecond, have room for the 4-19 and 9-37 they read in slow spells.
//   BM_FirstDrawOfLongText/<shape>/<times>
// <times> multiplies the shape's length (1 and 4).
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Benchmarks/InTurnWithPeer.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Text/PangoSupport.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UITextView.h"
#include "Platform/UI/UIWindow.h"

namespace {

enum class View { textView, label, sizedLabel };

struct Shape {
  const char* name;
  View view;
  // The text, told apart from the others by `mark`, `times` as long.
  std::string (*text)(std::int64_t times, std::int64_t mark);
  // Of the draw's time to the peer's, at the length given and at four
  // times it (where the peer grows with the text and a label's draw, of
  // the lines it shows, does not).
  std::array<double, 2> ratioBudgets;
  // Given as underlined attributed text.
  bool underlined = false;
  // The label's line limit (a card's label shows all its lines, a sized one
  // two), where another.
  int lines = -1;
};

std::string repeated(const std::string& piece, std::int64_t count) {
  std::string text;
  text.reserve(piece.size() * static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) text += piece;
  return text;
}

std::string tenWords(std::int64_t mark) {
  return "Call" + std::to_string(mark) + " the client back about the invoices and agree dates";
}

const Shape kShapes[] = {
    {"word",
     View::textView,
     [](std::int64_t times, std::int64_t mark) {
       return std::to_string(mark) + std::string(static_cast<std::size_t>(16000 * times), 'a');
     },
     {3, 3}},
    {"letterAndStar",
     View::textView,
     [](std::int64_t times, std::int64_t mark) {
       return std::to_string(mark) + repeated("a\u2605", 32000 * times);
     },
     {2.5, 2.5}},
    {"spacesAfterTab",
     View::textView,
     [](std::int64_t times, std::int64_t mark) {
       return tenWords(mark) + "\t" + std::string(static_cast<std::size_t>(16384 * times), ' ');
     },
     {2.5, 2.5}},
    {"spacesAfterDoubleSpaces",
     View::textView,
     [](std::int64_t times, std::int64_t mark) {
       return "Call" + std::to_string(mark) +
              "  the  client  back  about  the  invoices  and  agree" +
              std::string(static_cast<std::size_t>(16384 * times), ' ');
     },
     {1.5, 1.5}},
    {"spacesUnderlined",
     View::textView,
     [](std::int64_t times, std::int64_t mark) {
       return tenWords(mark) + std::string(static_cast<std::size_t>(16384 * times), ' ');
     },
     {2.5, 2.5},
     true},
    {"spacesAfterLongLink",
     View::textView,
     [](std::int64_t times, std::int64_t mark) {
       return tenWords(mark) + " https://jobs.example.com/apply?token=" + repeated("k3J9x", 24) +
              std::string(static_cast<std::size_t>(16384 * times), ' ');
     },
     {1.5, 1.5}},
    {"spacesAfterHebrew",
     View::textView,
     [](std::int64_t times, std::int64_t mark) {
       return std::to_string(mark) + repeated(" \u05e9\u05dc\u05d5\u05dd", 12) +
              std::string(static_cast<std::size_t>(16384 * times), ' ');
     },
     {2.5, 2.5}},
    {"cardWord",
     View::label,
     [](std::int64_t times, std::int64_t mark) {
       return std::to_string(mark) + std::string(static_cast<std::size_t>(4000 * times), 'a');
     },
     {25, 8}},
    {"cardLink",
     View::label,
     [](std::int64_t times, std::int64_t mark) {
       return "See https://jobs.example.com/apply?token=" + std::to_string(mark) +
              repeated("Zq7wP2xR9kLm4vTn8bYc", 99 * times) + " today";
     },
     {50, 20}},
    {"cardTitleSpaces",
     View::label,
     [](std::int64_t times, std::int64_t mark) {
       return "Stand-up" + std::to_string(mark) + "\t" +
              std::string(static_cast<std::size_t>(16000 * times), ' ');
     },
     {1.5, 1.5}},
    {"sizedWord",
     View::sizedLabel,
     [](std::int64_t times, std::int64_t mark) {
       return std::to_string(mark) + std::string(static_cast<std::size_t>(16000 * times), 'a');
     },
     {0.4, 0.15}},
    // Limited to lines: laid out from a prefix of the text, within a few
    // ms at any length.
    {"sizedMarksOneLine",
     View::sizedLabel,
     [](std::int64_t times, std::int64_t mark) {
       return "x" + std::to_string(mark) + repeated("\u200e\u200f", 32000 * times);
     },
     {0.6, 0.2},
     false,
     1},
    {"sizedMarksThreeLines",
     View::sizedLabel,
     [](std::int64_t times, std::int64_t mark) {
       return "x" + std::to_string(mark) + repeated("\u200e\u200f", 32000 * times);
     },
     {0.25, 0.1},
     false,
     3},
    {"summaryCardMarks",
     View::label,
     [](std::int64_t times, std::int64_t mark) {
       return "x" + std::to_string(mark) + repeated("\u200e\u200f", 32000 * times);
     },
     {0.05, 0.02},
     false,
     3},
    {"summaryCardLettersByTurns",
     View::label,
     [](std::int64_t times, std::int64_t mark) {
       return std::to_string(mark) + repeated("a\u05e9", 32000 * times);
     },
     {0.4, 0.15},
     false,
     3},
};

// An ordinary paragraph of `characters` characters, in five-letter words.
std::string ordinaryParagraph(std::size_t characters) {
  std::string text;
  text.reserve(characters + 6);
  while (text.size() < characters) text += "words ";
  text.resize(characters);
  return text;
}

void BM_FirstDrawOfLongText(benchmark::State& state) {
  const Shape& shape = kShapes[state.range(0)];
  const std::int64_t times = state.range(1);
  const auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  const UIFont font = UIFont::systemFont(16);
  std::int64_t mark = 0;
  std::size_t characters = 0;
  const auto own = [&]() -> double {
    const std::string text = shape.text(times, mark++);
    characters = static_cast<std::size_t>(g_utf8_strlen(text.c_str(), -1));
    const auto start = std::chrono::steady_clock::now();
    if (shape.view == View::textView) {
      const auto view = std::make_shared<UITextView>(CGRect{0, 120, 390, 240});
      view->setFont(font);
      if (shape.underlined) {
        NSAttributedString::Attributes underline;
        underline[NSAttributedString::Key::underlineStyle] = 1;
        underline[NSAttributedString::Key::font] = font;
        view->setAttributedText(NSAttributedString(text, underline));
      } else {
        view->setText(text);
      }
      window->addSubview(view);
      view->becomeFirstResponder();
      benchmark::DoNotOptimize(ViewRenderer::image(*view, 2));
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      view->resignFirstResponder();
      view->removeFromSuperview();
      return ms;
    }
    const auto label = std::make_shared<UILabel>(CGRect{0, 0, 350, 300});
    label->setFont(font);
    label->setNumberOfLines(shape.lines >= 0 ? shape.lines : shape.view == View::label ? 0 : 2);
    label->setText(text);
    if (shape.view != View::label) {
      const CGSize fits = label->sizeThatFits({350, 10000});
      label->setFrame({0, 0, 350, fits.height});
    }
    window->addSubview(label);
    benchmark::DoNotOptimize(ViewRenderer::image(*label, 2));
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    label->removeFromSuperview();
    return ms;
  };
  const auto peer = [&]() -> double {
    const std::string text = ordinaryParagraph(characters == 0 ? 16000 : characters);
    const auto start = std::chrono::steady_clock::now();
    UniqueGObject<PangoLayout> layout(pango_layout_new(PangoSupport::measuringContext()));
    pango_layout_set_font_description(layout.get(), PangoSupport::fontDescription(font).get());
    pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 780, 600);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 2, 2);
    pango_cairo_show_layout(cr, layout.get());
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    benchmark::DoNotOptimize(logical);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };
  // Made once untimed: the first text of a thread makes its font map.
  own();
  timedInTurnWithPeer(state, "draw", own, "pangoParagraph", peer,
                      shape.ratioBudgets[times == 1 ? 0 : 1]);
  state.SetLabel(shape.name);
}

}  // namespace

BENCHMARK(BM_FirstDrawOfLongText)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {1, 4}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
