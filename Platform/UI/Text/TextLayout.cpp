#include "Platform/UI/Text/TextLayout.h"

#include <fribidi.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/Text/PangoSupport.h"
#include "Platform/UI/Text/TextLock.h"

namespace {

using Key = NSAttributedString::Key;

guint16 channel(CGFloat value) {
  return static_cast<guint16>(std::lround(std::clamp(value, 0.0, 1.0) * 65535));
}

// The colour and (where it is given a maker) alpha attributes inserted,
// the list keeping them.
std::pair<PangoAttribute*, PangoAttribute*> insertColor(
    PangoAttrList* list, PangoAttribute* (*make)(guint16, guint16, guint16),
    PangoAttribute* (*makeAlpha)(guint16), const UIColor& color, guint start, guint end) {
  auto add = [&](PangoAttribute* attribute) {
    attribute->start_index = start;
    attribute->end_index = end;
    pango_attr_list_insert(list, attribute);
    return attribute;
  };
  PangoAttribute* const made =
      add(make(channel(color.redComponent()), channel(color.greenComponent()),
               channel(color.blueComponent())));
  return {made, makeAlpha ? add(makeAlpha(channel(color.alphaComponent()))) : nullptr};
}

PangoUnderline underlineFor(int rawValue) {
  if (rawValue == 0) return PANGO_UNDERLINE_NONE;
  if ((rawValue & 0xF) == NSUnderlineStyle::double_().rawValue) return PANGO_UNDERLINE_DOUBLE;
  return PANGO_UNDERLINE_SINGLE;
}

// Where a paragraph wrapped to a width breaks, found from one shaping of
// it at its natural width. Pango finds a wrapped paragraph's breaks by
// shaping it again at every break it tries, a dozen times for a few lines,
// and a word longer than a line or a run of white space wider than one
// again for every character of it: the square of its length. The same
// breaks follow from the natural line's advances, which are whole points:
// a line ends at the last break opportunity where its characters, white
// space at its end left out, fit the width; where none fits (a word longer
// than the line) at the last grapheme boundary that does, as the phone
// breaks such a word. White space at a line's end stays on it and hangs
// past the width where it is wider than what is left. A line that breaks
// after a plain space or a tab is then given it as a line feed (the same
// byte, so attributes and offsets stay: Pango leaves the last space of a
// wrapped line out of its width too); one that breaks after a visible
// character that stays on the line (a hyphen: "Alexandra-|Josephine", a
// word broken between its letters) gets a line feed inserted there. Each
// line is then shaped once, by logical order: Pango orders each line's
// runs as their levels say.
struct PresetBreaks {
  std::vector<int> bytes;     // the spaces that end lines, as byte offsets
  std::vector<int> inserted;  // where line feeds go in, as byte offsets
  // Each line's width in Pango units, the white space at its end counted:
  // a paragraph's last line may end in more than an int of them holds.
  std::vector<std::int64_t> lineWidths;
  // Each line's characters (the space that ends it left out), as byte
  // offsets, and the line of the unbounded layout that holds them.
  struct Span {
    int start;
    int end;
    int natural;
  };
  std::vector<Span> spans;
  // The longest word broken between its letters, or run of white space
  // left hanging past a line's end, in characters: Pango's own wrap takes
  // the square of its length for either, and wraps white space that does
  // not fit into lines of its own.
  int beyondPango = 0;
  // The longest run of white space at a paragraph's end hanging past its
  // line, in characters, which Pango would wrap as well.
  int hangsAtEnd = 0;
  // Whether any of the text runs right to left.
  bool rightToLeft = false;
  // Known to run left to right at the first level throughout, as the
  // lines of a text's unbounded layout asked about a few at a time do:
  // their own layout need not be made to tell.
  bool leftToRightOnly = false;
};

// Whether two fonts are of one family (bold and italic faces of one font
// are as high as it).
bool sameFamily(const PangoFont* one, const PangoFont* other) {
  if (one == other) return true;
  if (!one || !other) return false;
  const UniquePangoFontDescription first(pango_font_describe(const_cast<PangoFont*>(one)));
  const UniquePangoFontDescription second(pango_font_describe(const_cast<PangoFont*>(other)));
  const char* a = pango_font_description_get_family(first.get());
  const char* b = pango_font_description_get_family(second.get());
  return a && b && std::strcmp(a, b) == 0;
}

// Words broken between their letters and white space hanging past a line
// no longer than this are left to Pango's wrap, as cheap as the rest of the
// text's there: ordinary text breaks as it always has.
constexpr int kPangoWrapsUpTo = 64;

// The breaks of `natural` (one line per paragraph) at `width`; none where a
// line would break before a hyphen Pango adds or after a character that
// the break removes, or between letters that join (Arabic and its like),
// whose forms change where a line ends.
std::optional<PresetBreaks> presetBreaks(PangoLayout* natural, int width) {
  const char* utf8 = pango_layout_get_text(natural);
  int attributeCount = 0;
  const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(natural, &attributeCount);
  const int characters = attributeCount - 1;
  // Each character's byte offset and advance.
  std::vector<int> byteOf(static_cast<std::size_t>(characters) + 1);
  for (int i = 0, offset = 0; i <= characters; ++i) {
    byteOf[static_cast<std::size_t>(i)] = offset;
    if (i < characters) offset = static_cast<int>(g_utf8_next_char(utf8 + offset) - utf8);
  }
  // The character at a byte offset (one where a character starts), found
  // in that table: counted from the text's start for every run, a line of
  // thousands of runs took the square of its length.
  const auto characterAt = [&byteOf](int byte) {
    return static_cast<int>(std::lower_bound(byteOf.begin(), byteOf.end(), byte) - byteOf.begin());
  };
  std::vector<int> advance(static_cast<std::size_t>(characters), 0);
  // Each character's font: a space drawn in another family than the
  // character before it (after emoji) makes its line as high as both
  // together, which a line feed in its place would not.
  std::vector<const PangoFont*> fontOf(static_cast<std::size_t>(characters), nullptr);
  std::vector<int> runWidths;
  std::vector<int> tabs;
  const auto textLength = static_cast<int>(std::strlen(utf8));
  const auto joins = [&](int character) {
    switch (
        g_unichar_get_script(g_utf8_get_char(utf8 + byteOf[static_cast<std::size_t>(character)]))) {
      case G_UNICODE_SCRIPT_ARABIC:
      case G_UNICODE_SCRIPT_SYRIAC:
      case G_UNICODE_SCRIPT_NKO:
      case G_UNICODE_SCRIPT_MONGOLIAN:
      case G_UNICODE_SCRIPT_MANDAIC:
      case G_UNICODE_SCRIPT_ADLAM:
      case G_UNICODE_SCRIPT_HANIFI_ROHINGYA:
      case G_UNICODE_SCRIPT_MANICHAEAN:
      case G_UNICODE_SCRIPT_PSALTER_PAHLAVI:
      case G_UNICODE_SCRIPT_SOGDIAN:
        return true;
      default:
        return false;
    }
  };
  PresetBreaks found;
  int naturalLine = 0;
  for (const GSList* item = pango_layout_get_lines_readonly(natural); item;
       item = item->next, ++naturalLine) {
    const auto* line = static_cast<const PangoLayoutLine*>(item->data);
    for (const GSList* run = line->runs; run; run = run->next) {
      auto* glyphs = static_cast<PangoGlyphItem*>(run->data);
      if (glyphs->item->analysis.level % 2) found.rightToLeft = true;
      runWidths.assign(static_cast<std::size_t>(glyphs->item->num_chars), 0);
      pango_glyph_item_get_logical_widths(glyphs, utf8, runWidths.data());
      std::copy(runWidths.begin(), runWidths.end(),
                advance.begin() + characterAt(glyphs->item->offset));
      std::fill_n(fontOf.begin() + characterAt(glyphs->item->offset), glyphs->item->num_chars,
                  glyphs->item->analysis.font);
    }
    const int begin = characterAt(line->start_index);
    const int end = characterAt(line->start_index + line->length);
    // Summed in 64 bits: a line of some 50,000 wide letters at 45 pt is
    // wider than an int of Pango units holds, though each line it wraps
    // into fits one.
    std::vector<std::int64_t> before(static_cast<std::size_t>(end - begin) + 1, 0);
    for (int i = begin; i < end; ++i) {
      before[static_cast<std::size_t>(i - begin + 1)] =
          before[static_cast<std::size_t>(i - begin)] + advance[static_cast<std::size_t>(i)];
    }
    const auto naturalWidth = [&](int start, int stop) {
      return before[static_cast<std::size_t>(stop - begin)] -
             before[static_cast<std::size_t>(start - begin)];
    };
    // A tab advances to the next tab stop from its line's start: on a line
    // after its paragraph's first it is as wide as Pango's layout of the
    // line up to it makes it, found once for each tab of the line.
    tabs.clear();
    for (int i = begin; i < end; ++i) {
      if (utf8[byteOf[static_cast<std::size_t>(i)]] == '\t') tabs.push_back(i);
    }
    int tabsLine = -1;
    std::vector<std::int64_t> tabFixes;
    const auto tabFix = [&](int start, int tab, std::int64_t fixed) -> std::int64_t {
      const int from = byteOf[static_cast<std::size_t>(start)];
      const int to = byteOf[static_cast<std::size_t>(tab) + 1];
      UniqueGObject<PangoLayout> piece(pango_layout_new(pango_layout_get_context(natural)));
      pango_layout_set_auto_dir(piece.get(), pango_layout_get_auto_dir(natural));
      pango_layout_set_font_description(piece.get(), pango_layout_get_font_description(natural));
      if (PangoAttrList* given = pango_layout_get_attributes(natural)) {
        const UniquePangoAttrList shifted(pango_attr_list_copy(given));
        pango_attr_list_update(shifted.get(), to, textLength - to, 0);
        pango_attr_list_update(shifted.get(), 0, from, 0);
        pango_layout_set_attributes(piece.get(), shifted.get());
      }
      pango_layout_set_text(piece.get(), utf8 + from, to - from);
      PangoRectangle logical;
      pango_layout_get_extents(piece.get(), nullptr, &logical);
      return logical.width - naturalWidth(start, tab + 1) - fixed;
    };
    const auto widthTo = [&](int start, int stop) {
      std::int64_t width = naturalWidth(start, stop);
      if (start == begin || tabs.empty()) return width;
      if (tabsLine != start) {
        tabsLine = start;
        tabFixes.clear();
      }
      const auto first = std::lower_bound(tabs.begin(), tabs.end(), start);
      std::int64_t fixed = 0;
      for (auto tab = first; tab != tabs.end() && *tab < stop; ++tab) {
        const auto k = static_cast<std::size_t>(tab - first);
        if (k == tabFixes.size()) tabFixes.push_back(tabFix(start, *tab, fixed));
        fixed += tabFixes[k];
      }
      return width + fixed;
    };
    // The width of the characters from `start` up to a break at `stop`,
    // the white space before it left out. A break is looked for from the
    // line's start on, and white space is passed over once: the white
    // space before each break opportunity is the run since the last
    // character that is not white.
    int lastVisible = begin;
    const auto lineWidth = [&](int start, int stop) {
      return widthTo(start, std::max(start, std::min(stop, lastVisible)));
    };
    const auto noteVisible = [&](int stop) {
      if (stop > begin && !attrs[stop - 1].is_white) lastVisible = stop;
    };
    int wordStart = begin, wordEnd = begin;
    // The script of the last letter before each character of the line and
    // of the first from it on, signs, digits, spaces and marks passed over.
    // Pango runs such characters in the script of the letter before them,
    // but at a line's start (after a line feed) in that of the letter after
    // them: a line that would begin with them between letters of two
    // scripts is shaped otherwise than where Pango wraps it.
    const auto ownScript = [&](int character) {
      const GUnicodeScript script =
          g_unichar_get_script(g_utf8_get_char(utf8 + byteOf[static_cast<std::size_t>(character)]));
      return script == G_UNICODE_SCRIPT_COMMON || script == G_UNICODE_SCRIPT_INHERITED ||
                     script == G_UNICODE_SCRIPT_UNKNOWN
                 ? std::optional<GUnicodeScript>()
                 : std::optional<GUnicodeScript>(script);
    };
    std::vector<std::optional<GUnicodeScript>> scriptBefore(static_cast<std::size_t>(end - begin) +
                                                            1);
    std::vector<std::optional<GUnicodeScript>> scriptFrom(scriptBefore.size());
    std::vector<bool> withoutScript(scriptBefore.size(), false);
    for (int i = begin; i < end; ++i) {
      const auto k = static_cast<std::size_t>(i - begin);
      const std::optional<GUnicodeScript> own = ownScript(i);
      withoutScript[k] = !own;
      scriptBefore[k + 1] = own ? own : scriptBefore[k];
    }
    for (int i = end - 1; i >= begin; --i) {
      const auto k = static_cast<std::size_t>(i - begin);
      scriptFrom[k] = withoutScript[k] ? scriptFrom[k + 1] : ownScript(i);
    }
    const auto scriptsSplitAt = [&](int at) {
      const auto k = static_cast<std::size_t>(at - begin);
      return withoutScript[k] && scriptBefore[k] && scriptFrom[k] &&
             *scriptBefore[k] != *scriptFrom[k];
    };
    for (int start = begin;;) {
      int fits = -1;
      lastVisible = start;
      int stop = start + 1;
      for (; stop <= end; ++stop) {
        noteVisible(stop);
        // Past the width no later break fits either: a word longer than
        // the line is not looked over to its end for every line of it.
        if (lineWidth(start, stop) > width) break;
        if (stop < end && !attrs[stop].is_line_break) continue;
        fits = stop;
      }
      if (fits < 0) {
        // No word fits: the last grapheme boundary that does, or after the
        // first grapheme where not even that fits; the rest where it is one.
        for (int at = start + 1; at < end; ++at) {
          if (!attrs[at].is_cursor_position) continue;
          if (fits >= 0 && widthTo(start, at) > width) break;
          fits = at;
        }
        if (fits < 0) fits = end;
        // Letters that join their neighbours take other forms at a line's
        // end than inside a word: such a word is left to Pango's wrap.
        if (fits < end && (joins(fits - 1) || joins(fits))) return std::nullopt;
        if (fits < end) {
          found.inserted.push_back(byteOf[static_cast<std::size_t>(fits)]);
          found.spans.push_back({byteOf[static_cast<std::size_t>(start)],
                                 byteOf[static_cast<std::size_t>(fits)], naturalLine});
          found.lineWidths.push_back(widthTo(start, fits));
          // The word's length, looked over once for all its lines.
          if (wordEnd < fits) {
            wordStart = start;
            wordEnd = fits;
            while (wordEnd < end && !attrs[wordEnd].is_line_break) ++wordEnd;
          }
          found.beyondPango = std::max(found.beyondPango, wordEnd - wordStart);
          if (scriptsSplitAt(fits)) return std::nullopt;
          start = fits;
          continue;
        }
      }
      if (start == end || fits == end) {
        if (widthTo(start, end) > width) {
          int white = end;
          while (white > start && attrs[white - 1].is_white) --white;
          found.hangsAtEnd = std::max(found.hangsAtEnd, end - white);
        }
        found.lineWidths.push_back(widthTo(start, end));
        found.spans.push_back({byteOf[static_cast<std::size_t>(start)],
                               byteOf[static_cast<std::size_t>(end)], naturalLine});
        break;
      }
      if (attrs[fits].break_inserts_hyphen || attrs[fits].break_removes_preceding) {
        return std::nullopt;
      }
      int lineEnd = fits;
      std::int64_t measured = widthTo(start, fits);
      if (!attrs[fits - 1].is_white) {
        found.inserted.push_back(byteOf[static_cast<std::size_t>(fits)]);
      } else if ((utf8[byteOf[static_cast<std::size_t>(fits - 1)]] == ' ' ||
                  utf8[byteOf[static_cast<std::size_t>(fits - 1)]] == '\t') &&
                 (fits - 2 < start || sameFamily(fontOf[static_cast<std::size_t>(fits - 1)],
                                                 fontOf[static_cast<std::size_t>(fits - 2)]))) {
        found.bytes.push_back(byteOf[static_cast<std::size_t>(fits - 1)]);
        lineEnd = fits - 1;
        measured = widthTo(start, fits - 1);
      } else {
        found.inserted.push_back(byteOf[static_cast<std::size_t>(fits)]);
      }
      // White space wider than what the line has left hangs past its end,
      // where Pango would wrap it a character at a time.
      if (measured > width) {
        int white = fits;
        while (white > start && attrs[white - 1].is_white) --white;
        found.beyondPango = std::max(found.beyondPango, fits - white);
      }
      found.spans.push_back({byteOf[static_cast<std::size_t>(start)],
                             byteOf[static_cast<std::size_t>(lineEnd)], naturalLine});
      found.lineWidths.push_back(measured);
      if (scriptsSplitAt(fits)) return std::nullopt;
      start = fits;
    }
  }
  return found;
}

// Where each run of `layout`'s lines starts in the text (the line feeds
// inserted ahead of Pango, `inserted`, left out) and its level, in the
// order of the text.
std::vector<std::pair<int, int>> runLevels(PangoLayout* layout, const std::vector<int>& inserted) {
  std::vector<std::pair<int, int>> levels;
  for (const GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
    for (const GSList* run = static_cast<const PangoLayoutLine*>(item->data)->runs; run;
         run = run->next) {
      const PangoItem* runItem = static_cast<const PangoGlyphItem*>(run->data)->item;
      const auto shift =
          std::lower_bound(inserted.begin(), inserted.end(), runItem->offset) - inserted.begin();
      levels.emplace_back(runItem->offset - static_cast<int>(shift), runItem->analysis.level);
    }
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

// The level of the run that holds byte `at`, of runs as `runLevels` gives.
int levelAt(const std::vector<std::pair<int, int>>& levels, int at) {
  const auto after = std::upper_bound(levels.begin(), levels.end(), std::pair{at, G_MAXINT});
  return after == levels.begin() ? -1 : std::prev(after)->second;
}

// Whether the text of each of the layout's lines runs left to right only.
bool leftToRightOnly(PangoLayout* layout) {
  for (const GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
    const auto* line = static_cast<const PangoLayoutLine*>(item->data);
    if (line->resolved_dir != PANGO_DIRECTION_LTR) return false;
    for (const GSList* run = line->runs; run; run = run->next) {
      if (static_cast<const PangoGlyphItem*>(run->data)->item->analysis.level != 0) return false;
    }
  }
  return true;
}

// True when the layout's lines are as many and as wide (where `widths`)
// as the breaks foretold, and each runs in the direction of its paragraph
// in `natural`, its characters at the levels they take there: a line
// broken off its paragraph finds its direction, and that of the characters
// between its runs, afresh, and opens none of the embeddings and overrides
// open before it. A glyph kerned against the space that followed it is
// narrower where Pango wraps than before a line feed: such a text is left
// to Pango. A line wider than an int of Pango units is one of white space
// hanging past its end (every other line fits the width), whose width
// Pango cannot hold: its count alone is compared.
bool linesAsForetold(PangoLayout* layout, PangoLayout* natural, const PresetBreaks& breaks,
                     const std::vector<int>& inserted, bool widths) {
  if (pango_layout_get_line_count(layout) != static_cast<int>(breaks.lineWidths.size())) {
    return false;
  }
  std::size_t index = 0;
  for (const GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
    PangoRectangle logical;
    pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(item->data), nullptr, &logical);
    const std::int64_t foretold = breaks.lineWidths[index++];
    if (widths && foretold <= G_MAXINT && logical.width != foretold) return false;
  }
  if (breaks.leftToRightOnly || leftToRightOnly(natural)) return leftToRightOnly(layout);
  const GSList* naturalLine = pango_layout_get_lines_readonly(natural);
  int naturalIndex = 0;
  index = 0;
  for (const GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
    const int of = breaks.spans[index++].natural;
    for (; naturalIndex < of && naturalLine; ++naturalIndex) naturalLine = naturalLine->next;
    if (!naturalLine || static_cast<const PangoLayoutLine*>(item->data)->resolved_dir !=
                            static_cast<const PangoLayoutLine*>(naturalLine->data)->resolved_dir) {
      return false;
    }
  }
  // The runs of either tile the text's lines: the levels at every start of
  // a run of either agree, but where a space that became a line feed
  // starts one.
  const std::vector<std::pair<int, int>> fed = runLevels(layout, inserted);
  const std::vector<std::pair<int, int>> own = runLevels(natural, {});
  for (const auto& [at, level] : fed) {
    if (levelAt(own, at) != level) return false;
  }
  for (const auto& [at, level] : own) {
    if (std::binary_search(breaks.bytes.begin(), breaks.bytes.end(), at)) continue;
    if (levelAt(fed, at) != level) return false;
  }
  return true;
}

// The line feeds put into a layout's text ahead of Pango that are not the
// text's own, as ascending byte offsets into the layout's text; none for
// most layouts. They travel with the layout object.
constexpr const char* kInsertedBreaks = "vellomar-inserted-breaks";

const std::vector<int>* insertedBreaks(PangoLayout* layout) {
  return static_cast<const std::vector<int>*>(g_object_get_data(G_OBJECT(layout), kInsertedBreaks));
}

void setInsertedBreaks(PangoLayout* layout, std::vector<int> inserted) {
  g_object_set_data_full(G_OBJECT(layout), kInsertedBreaks,
                         new std::vector<int>(std::move(inserted)),
                         [](gpointer data) { delete static_cast<std::vector<int>*>(data); });
}

// How many inserted line feeds lie before byte `byteIndex` of the layout's text.
int insertedBefore(PangoLayout* layout, int byteIndex) {
  const std::vector<int>* inserted = insertedBreaks(layout);
  if (!inserted) return 0;
  return static_cast<int>(std::lower_bound(inserted->begin(), inserted->end(), byteIndex) -
                          inserted->begin());
}

UniqueGObject<PangoLayout> sharedLayout(PangoLayout* layout) {
  return UniqueGObject<PangoLayout>(PANGO_LAYOUT(g_object_ref(layout)));
}

// True when lines of the text may be broken ahead of Pango: no justified
// lines (Pango justifies none of a paragraph's last line), no carriage
// return or paragraph or line separator.
bool breaksAheadAllowed(const NSAttributedString& text, const NSParagraphStyle& paragraph) {
  if (paragraph.alignment == NSTextAlignment::justified) return false;
  for (const char16_t unit : text.utf16()) {
    if (unit == u'\r' || unit == u'\u2028' || unit == u'\u2029') return false;
  }
  return true;
}

// True when lines broken ahead of Pango may be drawn from the glyphs of
// the text's unbounded layout: no tab (whose advance depends on where its
// line starts), and no decoration or letter spacing, which those glyphs
// leave out.
bool drawnFromGlyphs(const NSAttributedString& text) {
  for (const char16_t unit : text.utf16()) {
    if (unit == u'\t') return false;
  }
  bool plain = true;
  text.enumerateAttributes(
      NSRange{0, text.length()}, [&](const NSAttributedString::Attributes& a, NSRange, bool& stop) {
        const int* strike = NSAttributedString::get<int>(a, Key::strikethroughStyle);
        const int* underline = NSAttributedString::get<int>(a, Key::underlineStyle);
        plain = !NSAttributedString::get<UIColor>(a, Key::backgroundColor) &&
                !NSAttributedString::get<CGFloat>(a, Key::kern) && !(strike && *strike) &&
                !(underline && *underline);
        stop = !plain;
      });
  return plain;
}

// The text of `natural` given the line feeds `breaks` found ahead of Pango
// and wrapped to `width`; Pango's own wrap where the lines do not come out
// as foretold. Every line then ends in a line feed of its own, so Pango
// has nothing left to wrap: where its widest line is wider (white space
// at a paragraph's end, which hangs past the width), the layout is made
// wider by whole points on either side to hold it, which aligns each line
// where `width` would (centred lines are put on whole points as at
// `width`), its lines lying as much further in as the layout lies further
// out. At `width` Pango would wrap that white space, a character at a
// time, shaping the rest of it again for every line: the square of its
// length.
// A copy of `layout` in which every paragraph runs in `direction`, as
// `layout`'s (which finds each one's direction from its text) do: a line
// broken off a paragraph would find its own from its first letter of a
// strong direction. Pango swaps left and right alignment in a paragraph
// that finds itself right to left, which those of the copy no longer do.
UniqueGObject<PangoLayout> runningAs(PangoLayout* layout, PangoDirection direction) {
  UniqueGObject<PangoLayout> copy(pango_layout_new(PangoSupport::measuringContext(direction)));
  PangoLayout* made = copy.get();
  pango_layout_set_auto_dir(made, FALSE);
  pango_layout_set_text(made, pango_layout_get_text(layout), -1);
  pango_layout_set_attributes(made, pango_layout_get_attributes(layout));
  pango_layout_set_font_description(made, pango_layout_get_font_description(layout));
  PangoAlignment alignment = pango_layout_get_alignment(layout);
  if (direction == PANGO_DIRECTION_RTL && alignment != PANGO_ALIGN_CENTER) {
    alignment = alignment == PANGO_ALIGN_LEFT ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
  }
  pango_layout_set_alignment(made, alignment);
  pango_layout_set_justify(made, pango_layout_get_justify(layout));
  pango_layout_set_spacing(made, pango_layout_get_spacing(layout));
  pango_layout_set_line_spacing(made, pango_layout_get_line_spacing(layout));
  pango_layout_set_wrap(made, pango_layout_get_wrap(layout));
  pango_layout_set_ellipsize(made, pango_layout_get_ellipsize(layout));
  pango_layout_set_width(made, pango_layout_get_width(layout));
  return copy;
}

// The copy of `natural` its lines are fed to: in the direction all its
// paragraphs run where it finds them from their text and lines run right
// to left.
UniqueGObject<PangoLayout> feedable(PangoLayout* natural, bool knownLeftToRight) {
  if (knownLeftToRight || !pango_layout_get_auto_dir(natural) || leftToRightOnly(natural)) {
    return UniqueGObject<PangoLayout>(pango_layout_copy(natural));
  }
  std::optional<PangoDirection> direction;
  for (const GSList* item = pango_layout_get_lines_readonly(natural); item; item = item->next) {
    const auto dir =
        static_cast<PangoDirection>(static_cast<const PangoLayoutLine*>(item->data)->resolved_dir);
    if (direction && *direction != dir)
      return UniqueGObject<PangoLayout>(pango_layout_copy(natural));
    direction = dir;
  }
  return runningAs(natural, direction.value_or(PANGO_DIRECTION_LTR));
}

UniqueGObject<PangoLayout> linesFed(PangoLayout* natural, const PresetBreaks& breaks, int width) {
  const std::string utf8 = pango_layout_get_text(natural);
  UniqueGObject<PangoLayout> copy = feedable(natural, breaks.leftToRightOnly);
  PangoAttrList* given = pango_layout_get_attributes(copy.get());
  // The text with its line feeds, made in one pass: inserted one by one, a
  // word broken into thousands of lines moved the rest of it for each.
  std::string broken;
  broken.reserve(utf8.size() + breaks.inserted.size());
  std::vector<int> inserted;
  std::size_t copied = 0;
  for (const int byte : breaks.inserted) {
    broken.append(utf8, copied, static_cast<std::size_t>(byte) - copied);
    inserted.push_back(static_cast<int>(broken.size()));
    broken += '\n';
    copied = static_cast<std::size_t>(byte);
  }
  broken.append(utf8, copied, std::string::npos);
  for (const int byte : breaks.bytes) {
    const auto shift = std::upper_bound(breaks.inserted.begin(), breaks.inserted.end(), byte) -
                       breaks.inserted.begin();
    broken[static_cast<std::size_t>(byte + shift)] = '\n';
  }
  if (!breaks.inserted.empty() && given) {
    // From the last, so that the offsets before each stay; an inserted
    // line feed takes the attributes of the character before it.
    const UniquePangoAttrList shifted(pango_attr_list_copy(given));
    for (auto byte = breaks.inserted.rbegin(); byte != breaks.inserted.rend(); ++byte) {
      pango_attr_list_update(shifted.get(), *byte, 0, 1);
    }
    pango_layout_set_attributes(copy.get(), shifted.get());
  }
  pango_layout_set_text(copy.get(), broken.c_str(), static_cast<int>(broken.size()));
  const std::int64_t over =
      *std::max_element(breaks.lineWidths.begin(), breaks.lineWidths.end()) - width;
  const std::int64_t margin = over > 0 ? (over + 2 * PANGO_SCALE - 1) / (2 * PANGO_SCALE) : 0;
  pango_layout_set_width(copy.get(), static_cast<int>(std::min<std::int64_t>(
                                         width + 2 * margin * PANGO_SCALE, G_MAXINT)));
  bool asForetold = linesAsForetold(copy.get(), natural, breaks, inserted, true);
  if (!asForetold && std::max(breaks.beyondPango, breaks.hangsAtEnd) > kPangoWrapsUpTo) {
    // Lines Pango would take the square of their length to wrap are kept
    // where a kerning pair broken at a line's end makes it a little wider
    // or narrower than foretold: laid out without a width, Pango aligns
    // them across the widest, which is then aligned where it is drawn.
    pango_layout_set_width(copy.get(), -1);
    asForetold = linesAsForetold(copy.get(), natural, breaks, inserted, false);
  }
  if (asForetold) {
    if (!inserted.empty()) setInsertedBreaks(copy.get(), std::move(inserted));
    return copy;
  }
  UniqueGObject<PangoLayout> own(pango_layout_copy(natural));
  pango_layout_set_width(own.get(), width);
  return own;
}

// The first of a run's glyphs that stands for a character at or after byte
// `byte` of the text (the run's glyph count where none does). Lines are
// drawn from the unbounded layout's glyphs only in text left to right,
// whose glyphs keep the order of their characters: so it is searched for,
// not counted up to, which for each of a long paragraph's lines took the
// square of its length.
int firstGlyphFrom(const PangoGlyphItem& run, int byte) {
  const PangoGlyphString* glyphs = run.glyphs;
  return static_cast<int>(std::lower_bound(glyphs->log_clusters,
                                           glyphs->log_clusters + glyphs->num_glyphs,
                                           byte - run.item->offset) -
                          glyphs->log_clusters);
}

// Lines broken ahead of Pango and left in the unbounded layout they were
// found in: each is measured and drawn from that layout's glyphs, which a
// layout of the lines would only shape again into the same glyphs. Only
// for left-aligned lines without extra spacing, each unbounded line in one
// font, at its baseline and with a glyph for every character, and where no
// line ends in a glyph kerned against what followed it (that glyph is
// narrower at the end of a line).
// Their widths and places are summed in 64 bits: a line of white space
// hanging past the width, and the tops of the lines of a tall text view,
// come to more than an int of Pango units holds (some 2.1 million points).
struct BrokenLines {
  struct Line {
    PangoLayoutLine* natural;
    int start;  // the line's characters, as byte offsets
    int end;
    std::int64_t width;  // in Pango units, as the rest
    std::int64_t top;
    int height;
    std::int64_t baseline;
  };
  // A rectangle in Pango units, as PangoRectangle.
  struct Extents {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
  };
  UniqueGObject<PangoLayout> natural;
  int wrapWidth = 0;
  PresetBreaks breaks;
  std::vector<Line> lines;
  std::int64_t widest = 0;
  // Of every line, as Pango gives a layout's.
  Extents ink{};

  // Pango's layout of lines [first, last) alone, for what only that
  // answers (where a point falls, where a caret moves, truncated lines):
  // their text with its attributes and the line feeds found for them, as
  // a layout of every line would lay them out, and where they lie in the
  // text (UTF-16 units before and up to their end) and from its top. Pango
  // goes over all the text after a paragraph for each paragraph it lays
  // out: a layout of every line of a long text took the square of its
  // length, the few lines a question is about take as long as they are.
  struct Window {
    UniqueGObject<PangoLayout> layout;
    std::int64_t units = 0;
    std::int64_t unitsEnd = 0;
    std::int64_t top = 0;
  };
  // The last two lines asked about are kept: a caret stepped along a line,
  // a finger dragged over it, a selection's two ends drawn frame after
  // frame ask about the same lines again and again.
  Window window(std::size_t first, std::size_t last) const {
    auto kept = std::find_if(recent.begin(), recent.end(), [&](const Recent& r) {
      return r.window.layout && r.first == first && r.last == last;
    });
    if (kept == recent.end()) {
      kept = recent.begin();
      *kept = {first, last, windowLaidOut(first, last)};
    }
    // The one kept longer goes first.
    if (kept == recent.begin()) std::swap(recent.front(), recent.back());
    const Window& window = recent.back().window;
    return {sharedLayout(window.layout.get()), window.units, window.unitsEnd, window.top};
  }
  struct Recent {
    std::size_t first = 0;
    std::size_t last = 0;
    Window window;
  };
  mutable std::array<Recent, 2> recent;

  Window windowLaidOut(std::size_t first, std::size_t last) const {
    const char* text = pango_layout_get_text(natural.get());
    const int from = lines[first].start, to = lines[last - 1].end;
    PresetBreaks part;
    const auto within = [&](const std::vector<int>& bytes, std::vector<int>& into) {
      for (auto byte = std::upper_bound(bytes.begin(), bytes.end(), from);
           byte != bytes.end() && *byte < to; ++byte) {
        into.push_back(*byte - from);
      }
    };
    within(breaks.bytes, part.bytes);
    within(breaks.inserted, part.inserted);
    // Lines are left in the unbounded layout only where it runs left to
    // right throughout.
    part.leftToRightOnly = true;
    part.beyondPango = breaks.beyondPango;
    part.hangsAtEnd = breaks.hangsAtEnd;
    part.lineWidths.assign(breaks.lineWidths.begin() + static_cast<std::ptrdiff_t>(first),
                           breaks.lineWidths.begin() + static_cast<std::ptrdiff_t>(last));
    UniqueGObject<PangoLayout> piece(pango_layout_copy(natural.get()));
    if (PangoAttrList* given = pango_layout_get_attributes(piece.get())) {
      const UniquePangoAttrList shifted(pango_attr_list_copy(given));
      pango_attr_list_update(shifted.get(), to, static_cast<int>(std::strlen(text)) - to, 0);
      pango_attr_list_update(shifted.get(), 0, from, 0);
      pango_layout_set_attributes(piece.get(), shifted.get());
    }
    pango_layout_set_text(piece.get(), text + from, to - from);
    const auto units = [&](int byte) {
      return static_cast<std::int64_t>(g_utf8_strlen(text, byte)) +
             static_cast<std::int64_t>(std::count_if(text, text + byte, [](char c) {
               return (static_cast<unsigned char>(c) & 0xF8) == 0xF0;
             }));
    };
    return {linesFed(piece.get(), part, wrapWidth), units(from), units(to), lines[first].top};
  }

  // The index of the line at `y` (Pango units from the top), the nearest
  // where it lies above or below them.
  std::size_t lineIndexAt(std::int64_t y) const {
    const auto after =
        std::upper_bound(lines.begin(), lines.end(), y,
                         [](std::int64_t at, const Line& line) { return at < line.top; });
    return after == lines.begin() ? 0 : static_cast<std::size_t>(after - lines.begin()) - 1;
  }
  // The width and bottom of the first `shown` lines (0: all).
  std::pair<std::int64_t, std::int64_t> extent(int shown) const {
    const std::size_t count = shown > 0 ? static_cast<std::size_t>(shown) : lines.size();
    std::int64_t width = 0;
    for (std::size_t i = 0; i < count; ++i) width = std::max(width, lines[i].width);
    return {width, lines[count - 1].top + lines[count - 1].height};
  }

  // The line a caret before byte `byte` of the text stands on: the last
  // that starts at or before it (one between lines broken after a hyphen
  // starts the line after).
  const Line& lineAt(int byte) const {
    const auto after = std::upper_bound(lines.begin(), lines.end(), byte,
                                        [](int at, const Line& line) { return at < line.start; });
    return after == lines.begin() ? lines.front() : *std::prev(after);
  }

  // Where on `line` (Pango units from its start) Pango's layout of the
  // lines puts the caret before byte `byte`: after the advances of the
  // glyphs before it, a part of a cluster's where it falls inside one (a
  // ligature), as Pango splits it. The line's glyphs once, whatever the
  // text's length.
  std::int64_t caretX(const Line& line, int byte) const {
    const char* text = pango_layout_get_text(natural.get());
    byte = std::clamp(byte, line.start, line.end);
    std::int64_t x = 0;
    bool reached = false;
    forEachRun(line, [&](const PangoGlyphItem& run, int first, int last, std::int64_t at) {
      if (reached) return;
      const PangoGlyphString* glyphs = run.glyphs;
      const int offset = run.item->offset;
      reached = byte < offset + run.item->length;
      const auto advance = [&](int to) {
        std::int64_t width = 0;
        for (int i = first; i < to; ++i) width += glyphs->glyphs[i].geometry.width;
        return width;
      };
      if (!reached) {
        x = at + advance(last);
        return;
      }
      const int next = firstGlyphFrom(run, byte);
      if (next == first ||
          (next < glyphs->num_glyphs && glyphs->log_clusters[next] == byte - offset)) {
        x = at + advance(next);
        return;
      }
      const int clusterStart = glyphs->log_clusters[next - 1];
      int inside = 0, start = 0;
      pango_glyph_string_index_to_x(run.glyphs, text + offset, run.item->length,
                                    const_cast<PangoAnalysis*>(&run.item->analysis), byte - offset,
                                    FALSE, &inside);
      pango_glyph_string_index_to_x(run.glyphs, text + offset, run.item->length,
                                    const_cast<PangoAnalysis*>(&run.item->analysis), clusterStart,
                                    FALSE, &start);
      x = at + advance(firstGlyphFrom(run, offset + clusterStart)) + (inside - start);
    });
    return x;
  }

  // Calls `each` with every run of the line's glyphs: the run, the range of
  // its glyphs on the line and where they start on it.
  template <typename Each>
  static void forEachRun(const Line& line, Each&& each) {
    std::int64_t x = 0;
    for (const GSList* item = line.natural->runs; item; item = item->next) {
      auto* run = static_cast<PangoGlyphItem*>(item->data);
      const PangoGlyphString* glyphs = run->glyphs;
      const int first = firstGlyphFrom(*run, line.start);
      const int last = firstGlyphFrom(*run, line.end);
      if (last == first) continue;
      std::int64_t width = 0;
      for (int i = first; i < last; ++i) width += glyphs->glyphs[i].geometry.width;
      each(*run, first, last, x);
      x += width;
    }
  }
};

// Pango's union of the extents of a line's runs, in which an empty one
// counts for nothing.
void unite(BrokenLines::Extents& into, const BrokenLines::Extents& more) {
  if (into.width == 0 || into.height == 0) {
    into = more;
  } else if (more.width != 0 && more.height != 0) {
    const int x = std::min(into.x, more.x);
    const int y = std::min(into.y, more.y);
    into.width = std::max(into.x + into.width, more.x + more.width) - x;
    into.height = std::max(into.y + into.height, more.y + more.height) - y;
    into.x = x;
    into.y = y;
  }
}

// True when the last glyph of the characters up to byte `end` of the line
// advances as the glyph does alone: not kerned against the character after.
bool endsUnkerned(const PangoLayoutLine* line, int end, bool rounds) {
  for (const GSList* item = line->runs; item; item = item->next) {
    const auto* run = static_cast<const PangoGlyphItem*>(item->data);
    if (end <= run->item->offset || end > run->item->offset + run->item->length) continue;
    const PangoGlyphString* glyphs = run->glyphs;
    const int last = firstGlyphFrom(*run, end) - 1;
    // A cluster of several glyphs (a letter and its marks) is kerned as
    // its first: not told here.
    if (last < 0 || (last > 0 && glyphs->log_clusters[last - 1] == glyphs->log_clusters[last])) {
      return false;
    }
    PangoRectangle alone;
    pango_font_get_glyph_extents(run->item->analysis.font, glyphs->glyphs[last].glyph, nullptr,
                                 &alone);
    const int advance = rounds ? PANGO_UNITS_ROUND(alone.width) : alone.width;
    return glyphs->glyphs[last].geometry.width == advance &&
           glyphs->glyphs[last].geometry.x_offset == 0;
  }
  return false;
}

// The lines `breaks` found in `natural` at `width`, left in it; none where
// they might come out otherwise than in a layout of their own.
std::shared_ptr<const BrokenLines> brokenLines(PangoLayout* natural, int width,
                                               const PresetBreaks& breaks) {
  if (pango_layout_get_alignment(natural) != PANGO_ALIGN_LEFT ||
      pango_layout_get_justify(natural) || pango_layout_get_spacing(natural) != 0 ||
      pango_layout_get_line_spacing(natural) != 0 ||
      pango_layout_get_unknown_glyphs_count(natural) != 0 || !leftToRightOnly(natural)) {
    return nullptr;
  }
  const bool rounds =
      pango_context_get_round_glyph_positions(pango_layout_get_context(natural)) != FALSE;
  auto broken = std::make_shared<BrokenLines>();
  int index = 0;
  std::int64_t top = 0;
  std::size_t span = 0;
  for (GSList* item = pango_layout_get_lines_readonly(natural); item; item = item->next, ++index) {
    auto* line = static_cast<PangoLayoutLine*>(item->data);
    const PangoFont* font = nullptr;
    for (const GSList* run = line->runs; run; run = run->next) {
      const auto* glyphs = static_cast<const PangoGlyphItem*>(run->data);
      if (glyphs->y_offset != 0 || glyphs->start_x_offset != 0 || glyphs->end_x_offset != 0 ||
          (font && glyphs->item->analysis.font != font)) {
        return nullptr;
      }
      font = glyphs->item->analysis.font;
    }
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    for (; span < breaks.spans.size() && breaks.spans[span].natural == index; ++span) {
      const PresetBreaks::Span& s = breaks.spans[span];
      const bool ends = span + 1 == breaks.spans.size() || breaks.spans[span + 1].natural != index;
      if (!ends && !endsUnkerned(line, s.end, rounds)) return nullptr;
      broken->lines.push_back(
          {line, s.start, s.end, breaks.lineWidths[span], top, logical.height, top - logical.y});
      top += logical.height;
    }
  }
  if (broken->lines.size() != breaks.lineWidths.size()) return nullptr;
  for (const BrokenLines::Line& line : broken->lines) {
    broken->widest = std::max(broken->widest, line.width);
    BrokenLines::Extents lineInk{};
    BrokenLines::forEachRun(
        line, [&](const PangoGlyphItem& run, int first, int last, std::int64_t x) {
          PangoRectangle runInk;
          pango_glyph_string_extents_range(run.glyphs, first, last, run.item->analysis.font,
                                           &runInk, nullptr);
          unite(lineInk, {runInk.x + x, runInk.y, runInk.width, runInk.height});
        });
    lineInk.y += line.baseline;
    // A layout's lines are united whole, an empty one's point too.
    if (&line == &broken->lines.front()) {
      broken->ink = lineInk;
    } else {
      const BrokenLines::Extents so = broken->ink;
      const std::int64_t x = std::min(so.x, lineInk.x);
      const std::int64_t y = std::min(so.y, lineInk.y);
      broken->ink = {x, y, std::max(so.x + so.width, lineInk.x + lineInk.width) - x,
                     std::max(so.y + so.height, lineInk.y + lineInk.height) - y};
    }
  }
  broken->natural = sharedLayout(natural);
  broken->wrapWidth = width;
  broken->breaks = breaks;
  return broken;
}

// The colour Pango draws a run's glyphs in, set as the source.
void setRunColor(cairo_t* cr, const PangoItem& item) {
  const PangoColor* color = nullptr;
  guint16 alpha = 0;
  for (const GSList* attrs = item.analysis.extra_attrs; attrs; attrs = attrs->next) {
    const auto* attribute = static_cast<const PangoAttribute*>(attrs->data);
    if (attribute->klass->type == PANGO_ATTR_FOREGROUND) {
      color = &reinterpret_cast<const PangoAttrColor*>(attribute)->color;
    } else if (attribute->klass->type == PANGO_ATTR_FOREGROUND_ALPHA) {
      alpha = static_cast<guint16>(reinterpret_cast<const PangoAttrInt*>(attribute)->value);
    }
  }
  if (!color && !alpha) return;
  double red = 0, green = 0, blue = 0, opacity = 1;
  if (color) {
    red = color->red / 65535.;
    green = color->green / 65535.;
    blue = color->blue / 65535.;
  } else if (cairo_pattern_t* source = cairo_get_source(cr);
             source && cairo_pattern_get_type(source) == CAIRO_PATTERN_TYPE_SOLID) {
    cairo_pattern_get_rgba(source, &red, &green, &blue, &opacity);
  }
  if (alpha) opacity = alpha / 65535.;
  cairo_set_source_rgba(cr, red, green, blue, opacity);
}

// Draws a line's glyphs from its baseline at (x, y), as Pango draws a line
// of its own from there (with a glyph for every character).
void drawBrokenLine(cairo_t* cr, const BrokenLines::Line& line, double x, double y) {
  std::vector<cairo_glyph_t> shown;
  BrokenLines::forEachRun(line, [&](const PangoGlyphItem& run, int first, int last,
                                    std::int64_t offset) {
    cairo_scaled_font_t* font =
        pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run.item->analysis.font));
    if (!font || cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) return;
    const double baseX = x + double(offset) / PANGO_SCALE;
    shown.clear();
    std::int64_t position = 0;
    for (int i = first; i < last; ++i) {
      const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
      if (glyph.glyph != PANGO_GLYPH_EMPTY) {
        shown.push_back(
            {glyph.glyph, baseX + double(position + glyph.geometry.x_offset) / PANGO_SCALE,
             glyph.geometry.y_offset == 0 ? y : y + double(glyph.geometry.y_offset) / PANGO_SCALE});
      }
      position += glyph.geometry.width;
    }
    cairo_save(cr);
    setRunColor(cr, *run.item);
    cairo_set_scaled_font(cr, font);
    cairo_show_glyphs(cr, shown.data(), static_cast<int>(shown.size()));
    cairo_restore(cr);
  });
}

// Draws the first `shown` lines (0: all) from the top at (x, top), where
// Pango would draw them: a whole layout from its top, lines shown one by one
// from their baselines.
void drawBroken(cairo_t* cr, const BrokenLines& broken, int shown, double x, double top) {
  double originX = 0, originY = 0;
  if (shown == 0) {
    cairo_move_to(cr, x, top);
    cairo_get_current_point(cr, &originX, &originY);
  }
  const std::size_t count = shown > 0 ? static_cast<std::size_t>(shown) : broken.lines.size();
  for (std::size_t i = 0; i < count; ++i) {
    const BrokenLines::Line& line = broken.lines[i];
    if (shown == 0) {
      drawBrokenLine(cr, line, originX, originY + double(line.baseline) / PANGO_SCALE);
      continue;
    }
    double lineX = 0, lineY = 0;
    cairo_move_to(cr, x, top + double(line.baseline) / PANGO_SCALE);
    cairo_get_current_point(cr, &lineX, &lineY);
    drawBrokenLine(cr, line, lineX, lineY);
  }
}

// The text of `natural`, laid out without a width, wrapped to `width`:
// `natural` itself when every line fits, else lines broken in it (where
// `inNatural` allows and they come out the same), else a copy given the
// width (and, where they were found ahead, its line feeds): Pango's own
// wrap only where no line was found ahead, or where it is as cheap.
struct Wrapped {
  UniqueGObject<PangoLayout> layout;
  std::shared_ptr<const BrokenLines> broken;
};
Wrapped wrapped(PangoLayout* natural, int width, bool breaksAhead, bool inNatural) {
  if (breaksAhead) {
    const auto breaks = presetBreaks(natural, width);
    // Short words broken between their letters and short white space
    // left hanging, and text right to left but where such breaks are long,
    // are left to Pango's own wrap, as cheap there.
    const bool pangosAsCheap =
        breaks && ((breaks->beyondPango > 0 && breaks->beyondPango <= kPangoWrapsUpTo) ||
                   (breaks->rightToLeft &&
                    std::max(breaks->beyondPango, breaks->hangsAtEnd) <= kPangoWrapsUpTo));
    if (breaks && !pangosAsCheap) {
      // Lines that fit need no wrap width: laying them out again at one
      // would shape them again. They are aligned where they are drawn.
      if (breaks->bytes.empty() && breaks->inserted.empty()) return {sharedLayout(natural), {}};
      if (inNatural) {
        if (auto broken = brokenLines(natural, width, *breaks)) return {{}, std::move(broken)};
      }
      return {linesFed(natural, *breaks, width), {}};
    }
  }
  UniqueGObject<PangoLayout> copy(pango_layout_copy(natural));
  pango_layout_set_width(copy.get(), width);
  return {std::move(copy), {}};
}

// The attributed text as UTF-8 with a Pango attribute list; runs without a
// font or colour take the style's.
UniqueGObject<PangoLayout> makeLayout(const NSAttributedString& text,
                                      const TextLayout::Style& style,
                                      const NSParagraphStyle& paragraph, CGFloat width, bool wrap,
                                      PangoEllipsizeMode ellipsize) {
  using Direction = TextLayout::Style::Direction;
  UniqueGObject<PangoLayout> owned(pango_layout_new(
      style.direction == Direction::natural
          ? PangoSupport::measuringContext()
          : PangoSupport::measuringContext(style.direction == Direction::rightToLeft
                                               ? PANGO_DIRECTION_RTL
                                               : PANGO_DIRECTION_LTR)));
  PangoLayout* layout = owned.get();
  if (style.direction != Direction::natural) pango_layout_set_auto_dir(layout, FALSE);
  std::string utf8;
  const UniquePangoAttrList owner(pango_attr_list_new());
  PangoAttrList* list = owner.get();
  std::pair<std::optional<UIColor>, std::pair<PangoAttribute*, PangoAttribute*>> runColor;
  text.enumerateAttributes(NSRange{0, text.length()}, [&](const NSAttributedString::Attributes& a,
                                                          NSRange range, bool&) {
    const auto start = static_cast<guint>(utf8.size());
    utf8 += utf8FromUTF16(text.utf16().substr(static_cast<std::size_t>(range.location),
                                              static_cast<std::size_t>(range.length)));
    const auto end = static_cast<guint>(utf8.size());
    auto add = [&](PangoAttribute* attribute) {
      attribute->start_index = start;
      attribute->end_index = end;
      pango_attr_list_insert(list, attribute);
    };
    const UIFont* font = NSAttributedString::get<UIFont>(a, Key::font);
    add(pango_attr_font_desc_new(PangoSupport::fontDescription(font ? *font : style.font).get()));
    const UIColor* color = NSAttributedString::get<UIColor>(a, Key::foregroundColor);
    const UIColor& foreground = color ? *color : style.color;
    if (runColor.first && *runColor.first == foreground &&
        runColor.second.first->end_index == start) {
      runColor.second.first->end_index = end;
      runColor.second.second->end_index = end;
    } else {
      runColor = {foreground, insertColor(list, pango_attr_foreground_new,
                                          pango_attr_foreground_alpha_new, foreground, start, end)};
    }
    if (const UIColor* background = NSAttributedString::get<UIColor>(a, Key::backgroundColor)) {
      insertColor(list, pango_attr_background_new, pango_attr_background_alpha_new, *background,
                  start, end);
    }
    if (const CGFloat* kern = NSAttributedString::get<CGFloat>(a, Key::kern)) {
      add(pango_attr_letter_spacing_new(static_cast<int>(std::lround(*kern * PANGO_SCALE))));
    }
    if (const int* strike = NSAttributedString::get<int>(a, Key::strikethroughStyle);
        strike && *strike) {
      add(pango_attr_strikethrough_new(TRUE));
      if (const UIColor* c = NSAttributedString::get<UIColor>(a, Key::strikethroughColor)) {
        insertColor(list, pango_attr_strikethrough_color_new, nullptr, *c, start, end);
      }
    }
    if (const int* underline = NSAttributedString::get<int>(a, Key::underlineStyle);
        underline && *underline) {
      add(pango_attr_underline_new(underlineFor(*underline)));
      if (const UIColor* c = NSAttributedString::get<UIColor>(a, Key::underlineColor)) {
        insertColor(list, pango_attr_underline_color_new, nullptr, *c, start, end);
      }
    }
    if (const CGFloat* offset = NSAttributedString::get<CGFloat>(a, Key::baselineOffset)) {
      add(pango_attr_rise_new(static_cast<int>(std::lround(*offset * PANGO_SCALE))));
    }
  });
  // A word too long for its line is broken without a hyphen added, as UIKit
  // breaks it: an e-mail address or a link split by one reads as another.
  pango_attr_list_insert(list, pango_attr_insert_hyphens_new(FALSE));
  // An empty text still has the height of one line of the style's font.
  pango_layout_set_font_description(layout, PangoSupport::fontDescription(style.font).get());
  pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
  pango_layout_set_attributes(layout, list);

  // Pango's left and right are swapped on lines of a paragraph it finds
  // running right to left: so they are where the direction is given.
  const bool swapped = style.direction == Direction::rightToLeft;
  switch (paragraph.alignment) {
    case NSTextAlignment::center:
      pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
      break;
    case NSTextAlignment::right:
      pango_layout_set_alignment(layout, swapped ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT);
      break;
    case NSTextAlignment::justified:
      pango_layout_set_justify(layout, TRUE);
      pango_layout_set_alignment(layout, swapped ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
      break;
    default:
      pango_layout_set_alignment(layout, swapped ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
      break;
  }
  pango_layout_set_spacing(layout,
                           static_cast<int>(std::lround(paragraph.lineSpacing * PANGO_SCALE)));
  if (paragraph.lineHeightMultiple > 0) {
    pango_layout_set_line_spacing(layout, static_cast<float>(paragraph.lineHeightMultiple));
  }
  pango_layout_set_wrap(layout, paragraph.lineBreakMode == NSLineBreakMode::byCharWrapping
                                    ? PANGO_WRAP_CHAR
                                    : PANGO_WRAP_WORD_CHAR);
  pango_layout_set_ellipsize(layout, ellipsize);
  if (width <= 0 || (!wrap && ellipsize == PANGO_ELLIPSIZE_NONE)) return owned;
  const int wrapWidth = static_cast<int>(std::lround(width * PANGO_SCALE));
  if (wrap && ellipsize == PANGO_ELLIPSIZE_NONE && breaksAheadAllowed(text, paragraph)) {
    return std::move(wrapped(layout, wrapWidth, true, false).layout);
  }
  pango_layout_set_width(layout, wrapWidth);
  return owned;
}

PangoRectangle logicalExtents(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return logical;
}

bool isTruncating(NSLineBreakMode mode) {
  return mode == NSLineBreakMode::byTruncatingHead || mode == NSLineBreakMode::byTruncatingTail ||
         mode == NSLineBreakMode::byTruncatingMiddle;
}

PangoEllipsizeMode ellipsizeFor(NSLineBreakMode mode) {
  switch (mode) {
    case NSLineBreakMode::byTruncatingHead:
      return PANGO_ELLIPSIZE_START;
    case NSLineBreakMode::byTruncatingMiddle:
      return PANGO_ELLIPSIZE_MIDDLE;
    case NSLineBreakMode::byTruncatingTail:
      return PANGO_ELLIPSIZE_END;
    default:
      return PANGO_ELLIPSIZE_NONE;
  }
}

// The UTF-16 offset into the text of a byte offset of the layout's UTF-8
// text, the line feeds inserted ahead of Pango left out.
std::int64_t utf16Offset(PangoLayout* layout, int byteIndex) {
  const char* text = pango_layout_get_text(layout);
  return static_cast<std::int64_t>(
             utf16FromUTF8(std::string(text, static_cast<std::size_t>(byteIndex))).size()) -
         insertedBefore(layout, byteIndex);
}

// Whether the first paragraph of the layout runs right to left.
bool runsRightToLeft(PangoLayout* layout) {
  const PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
  return line && line->resolved_dir == PANGO_DIRECTION_RTL;
}

// The byte offset into the layout's text of a UTF-16 offset into the text
// laid out: past the line feeds inserted ahead of Pango before it (one
// inserted where the offset is makes it the start of the line after it),
// the text's end for an offset past it.
int layoutByteIndex(PangoLayout* layout, std::int64_t offset) {
  const char* text = pango_layout_get_text(layout);
  const std::vector<int>* inserted = insertedBreaks(layout);
  std::size_t next = 0;
  std::int64_t units = 0;
  const char* at = text;
  while (*at) {
    const auto byte = static_cast<int>(at - text);
    if (inserted && next < inserted->size() && (*inserted)[next] == byte) {
      ++next;
      ++at;
      continue;
    }
    if (units >= offset) break;
    units += g_utf8_get_char(at) > 0xFFFF ? 2 : 1;
    at = g_utf8_next_char(at);
  }
  return static_cast<int>(at - text);
}

// Where the caret can stand on one line of a layout, ordered by where it
// shows: the x (Pango units from the line's left edge) of the caret at each
// caret position of the line (a byte index of the layout's text), left to
// right, positions that show at one x in the text's order. The caret stands
// where Pango puts its strong cursor: at the edge of the character before
// it where that runs in the line's direction, else at the edge of the one
// after it. The line's end is one of them unless the next line starts
// there. Each character's edges come from its run's advances once, so a
// line of any length is measured in one pass over it.
class LineCaretStops {
 public:
  struct Stop {
    int x;
    int index;
  };

  LineCaretStops(PangoLayout* layout, const PangoLayoutLine* line, bool ownsEnd) : line_(line) {
    const char* text = pango_layout_get_text(layout);
    int attributeCount = 0;
    attrs_ = pango_layout_get_log_attrs_readonly(layout, &attributeCount);
    characterCount_ = attributeCount - 1;
    firstCharacter_ = static_cast<int>(g_utf8_pointer_to_offset(text, text + line->start_index));
    for (const char* at = text + line->start_index; at < text + line->start_index + line->length;
         at = g_utf8_next_char(at)) {
      bytes_.push_back(static_cast<int>(at - text));
    }
    const int count = static_cast<int>(bytes_.size());
    bytes_.push_back(line->start_index + line->length);
    leading_.assign(static_cast<std::size_t>(count), 0);
    trailing_.assign(static_cast<std::size_t>(count), 0);
    levels_.assign(static_cast<std::size_t>(count), 0);
    std::vector<int> widths;
    int x = 0;
    for (const GSList* item = line->runs; item; item = item->next) {
      auto* run = static_cast<PangoGlyphItem*>(item->data);
      const int runWidth = pango_glyph_string_get_width(run->glyphs);
      widths.assign(static_cast<std::size_t>(run->item->num_chars), 0);
      pango_glyph_item_get_logical_widths(run, text, widths.data());
      const int level = run->item->analysis.level;
      auto character = static_cast<std::size_t>(
          std::lower_bound(bytes_.begin(), bytes_.end(), run->item->offset) - bytes_.begin());
      int before = 0;
      for (const int width : widths) {
        if (character >= static_cast<std::size_t>(count)) break;
        // Right to left, a character's leading edge is its right one.
        leading_[character] = level % 2 ? x + runWidth - before : x + before;
        trailing_[character] = level % 2 ? x + runWidth - before - width : x + before + width;
        levels_[character] = level;
        before += width;
        ++character;
      }
      x += runWidth;
    }
    PangoRectangle logical;
    pango_layout_line_get_extents(const_cast<PangoLayoutLine*>(line), nullptr, &logical);
    width_ = logical.width;
    for (int character = 0; character < count + (ownsEnd ? 1 : 0); ++character) {
      if (isCursorPosition(character)) {
        stops_.push_back({caretX(character), bytes_[static_cast<std::size_t>(character)]});
      }
    }
    std::stable_sort(stops_.begin(), stops_.end(),
                     [](const Stop& a, const Stop& b) { return a.x < b.x; });
  }

  const std::vector<Stop>& stops() const { return stops_; }

  // Where the caret shows before the line's character at the byte index.
  int caretXAt(int byteIndex) const {
    const auto character =
        std::lower_bound(bytes_.begin(), bytes_.end(), byteIndex) - bytes_.begin();
    return caretX(static_cast<int>(character));
  }

 private:
  bool rightToLeft() const { return line_->resolved_dir == PANGO_DIRECTION_RTL; }
  int count() const { return static_cast<int>(bytes_.size()) - 1; }
  bool isCursorPosition(int character) const {
    return attrs_[firstCharacter_ + character].is_cursor_position;
  }

  // The caret's x before `character` (the line's end at `count()`).
  int caretX(int character) const {
    const bool lineRightToLeft = rightToLeft();
    int levelBefore = lineRightToLeft ? 1 : 0, xBefore = lineRightToLeft ? width_ : 0;
    if (character > 0) {
      levelBefore = levels_[static_cast<std::size_t>(character - 1)];
      // The far edge of the whole character (grapheme) before the caret.
      int last = character - 1;
      while (last < count() - 1 && firstCharacter_ + last + 1 < characterCount_ &&
             !isCursorPosition(last + 1)) {
        ++last;
      }
      xBefore = trailing_[static_cast<std::size_t>(last)];
    }
    int levelAfter = lineRightToLeft ? 1 : 0, xAfter = lineRightToLeft ? 0 : width_;
    if (character < count()) {
      levelAfter = levels_[static_cast<std::size_t>(character)];
      // The near edge of the whole character after it.
      int first = character;
      while (first > 0 && !isCursorPosition(first)) --first;
      xAfter = leading_[static_cast<std::size_t>(first)];
    }
    const bool beforeRightToLeft = levelBefore % 2, afterRightToLeft = levelAfter % 2;
    const bool byBefore = beforeRightToLeft == lineRightToLeft &&
                          (afterRightToLeft != beforeRightToLeft || levelBefore < levelAfter);
    return byBefore ? xBefore : xAfter;
  }

  const PangoLayoutLine* line_;
  const PangoLogAttr* attrs_ = nullptr;
  int characterCount_ = 0;
  int firstCharacter_ = 0;
  // Each character's byte index, and the line's end after them.
  std::vector<int> bytes_;
  std::vector<int> leading_, trailing_, levels_;
  int width_ = 0;
  std::vector<Stop> stops_;
};

// The caret position (byte index) one caret stop left or right of the one
// at `index` on the screen, stepping onto the line above or below past a
// line's ends (past a paragraph's, over its line break); -1 off the text's
// start, G_MAXINT off its end. As Pango's move of the strong cursor.
int caretIndexMovedVisually(PangoLayout* layout, int index, bool right) {
  const GSList* lines = pango_layout_get_lines_readonly(layout);
  const auto lineAt = [](const GSList* item) {
    return item ? static_cast<const PangoLayoutLine*>(item->data) : nullptr;
  };
  // The line of the index, and those before and after it.
  const GSList* held = nullptr;
  const PangoLayoutLine* previous = nullptr;
  for (const GSList* item = lines; item && lineAt(item)->start_index <= index; item = item->next) {
    previous = lineAt(held);
    held = item;
    if (lineAt(item)->start_index + lineAt(item)->length > index) break;
  }
  if (!held) return right ? G_MAXINT : -1;
  const PangoLayoutLine* line = lineAt(held);
  const PangoLayoutLine* next = lineAt(held->next);
  const auto stopsOf = [&](const PangoLayoutLine* of) {
    const PangoLayoutLine* after = lineAt(g_slist_find(const_cast<GSList*>(lines), of)->next);
    return LineCaretStops(layout, of, !after || after->start_index > of->start_index + of->length);
  };
  const int lineEnd = line->start_index + line->length;
  index = std::min(index, lineEnd);
  LineCaretStops on = stopsOf(line);
  const int x = on.caretXAt(index);
  int position = -1;
  for (std::size_t j = 0; j < on.stops().size(); ++j) {
    if (on.stops()[j].x != x) continue;
    position = static_cast<int>(j);
    // Moving left, the leftmost of the stops there, else the rightmost:
    // the caret would stay put otherwise.
    if (!right) break;
  }
  const bool lineRightToLeft = line->resolved_dir == PANGO_DIRECTION_RTL;
  if (position == -1 && index == lineEnd) {
    position = lineRightToLeft ? 0 : static_cast<int>(on.stops().size());
  }
  // Off the line's start or end on the screen.
  const bool atStart = index == line->start_index, atEnd = index == lineEnd;
  const bool offStart = lineRightToLeft ? atStart && right : atStart && !right;
  const bool offEnd = lineRightToLeft ? atEnd && !right : atEnd && right;
  if (offStart || offEnd) {
    const PangoLayoutLine* to = offStart ? previous : next;
    if (!to) return offStart ? -1 : G_MAXINT;
    // Moving over a paragraph's line break counts as a step of its own.
    const bool paragraphBoundary =
        offStart ? to->start_index + to->length != index : to->start_index != index;
    line = to;
    on = stopsOf(line);
    if (offStart && !right) {
      position = static_cast<int>(on.stops().size()) + (paragraphBoundary ? 1 : 0);
    } else if (offEnd && right) {
      position = paragraphBoundary ? -1 : 0;
    }
  }
  position += right ? 1 : -1;
  if (position >= 0 && position < static_cast<int>(on.stops().size())) {
    return on.stops()[static_cast<std::size_t>(position)].index;
  }
  return line->start_index + line->length;
}

// Pango's layout of some of a text's lines, with where they lie in the text
// (UTF-16 units before them and up to their end) and from its top (Pango
// units).
struct Lines {
  PangoLayout* layout;
  UniqueGObject<PangoLayout> owned{};
  std::int64_t units = 0;
  std::int64_t unitsEnd = G_MAXINT64;
  std::int64_t top = 0;
};

// What a selection of `range` highlights on `lines` (at `x` across a
// rectangle `width` wide, from `pieceY` down), added to `rects`: an end of
// the selection outside them lies before or after their every line.
void addSelectionRects(const Lines& lines, NSRange range, CGFloat x, CGFloat width, CGFloat pieceY,
                       std::vector<CGRect>& rects) {
  PangoLayout* layout = lines.layout;
  const int start =
      range.location < lines.units ? -1 : layoutByteIndex(layout, range.location - lines.units);
  const int end = range.upperBound() > lines.unitsEnd
                      ? G_MAXINT
                      : layoutByteIndex(layout, range.upperBound() - lines.units);
  const int textLength = static_cast<int>(std::strlen(pango_layout_get_text(layout)));
  const UniquePangoLayoutIter iter(pango_layout_get_iter(layout));
  do {
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter.get());
    // A line's own characters, or the line break after them, selected.
    const bool reached =
        end > line->start_index || (end == line->start_index && line->length == 0 && start < end);
    if (start > line->start_index + line->length || !reached) continue;
    int top = 0, bottom = 0;
    pango_layout_iter_get_line_yrange(iter.get(), &top, &bottom);
    int* ranges = nullptr;
    int count = 0;
    // From the layout's left edge, left to right.
    pango_layout_line_get_x_ranges(line, std::max(start, 0), std::min(end, textLength), &ranges,
                                   &count);
    std::vector<std::pair<CGFloat, CGFloat>> spans;
    for (int i = 0; i < count; ++i) {
      spans.emplace_back(ranges[2 * i] / double(PANGO_SCALE),
                         ranges[2 * i + 1] / double(PANGO_SCALE));
    }
    g_free(ranges);
    // A selection that comes from the line before, or goes on to the line
    // after, reaches to the edge on that side (the line's start or end).
    const bool rightToLeft = line->resolved_dir == PANGO_DIRECTION_RTL;
    const bool fromBefore = start < line->start_index;
    const bool onAfter = end > line->start_index + line->length;
    const CGFloat leftEdge = -x, rightEdge = width - x;
    if (spans.empty() && (fromBefore || onAfter))
      spans.emplace_back(rightToLeft ? rightEdge : leftEdge, rightToLeft ? rightEdge : leftEdge);
    if (!spans.empty()) {
      if (rightToLeft ? onAfter : fromBefore)
        spans.front().first = std::min(spans.front().first, leftEdge);
      if (rightToLeft ? fromBefore : onAfter)
        spans.back().second = std::max(spans.back().second, rightEdge);
    }
    for (const auto& [from, to] : spans) {
      if (to > from) {
        rects.push_back({x + from, pieceY + double(lines.top + top) / PANGO_SCALE, to - from,
                         (bottom - top) / double(PANGO_SCALE)});
      }
    }
  } while (pango_layout_iter_next_line(iter.get()));
}

// A label limited to some lines of a text longer than this lays out only a
// prefix of it, long enough to tell those lines and where they are cut:
// Pango shapes a text whole, and orders a line of text in both directions
// in the square of its runs.
constexpr std::int64_t kPrefixFrom = 2048;

char32_t codePointIn(const std::u16string& units, std::int64_t at) {
  const char16_t unit = units[static_cast<std::size_t>(at)];
  if (unit >= 0xD800 && unit < 0xDC00 && static_cast<std::size_t>(at) + 1 < units.size()) {
    const char16_t low = units[static_cast<std::size_t>(at) + 1];
    if (low >= 0xDC00 && low < 0xE000) {
      return 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
    }
  }
  return unit;
}

std::int64_t unitsTaken(char32_t character) {
  return character > 0xFFFF ? 2 : 1;
}

bool separatesParagraphs(char16_t unit) {
  return unit == u'\n' || unit == u'\r' || unit == u'\u2029';
}

// The marks of a direction, which draw nothing, take no width and give no
// break opportunity: a text that goes on in them alone shows as it would
// without them.
bool isDirectionMark(char16_t unit) {
  return unit == u'\u200E' || unit == u'\u200F' || unit == u'\u061C';
}

bool onlyDirectionMarksFrom(const std::u16string& units, std::int64_t from) {
  return std::all_of(units.begin() + from, units.end(), isDirectionMark);
}

// Where a prefix of `units` laid out from `from` on may end at or past `at`
// and its characters still take the levels the whole text gives them: past
// a letter of its paragraph's direction (every neutral and weak character
// before it is then resolved from both sides as in the whole text, and all
// that follows lies on the far side of it on the screen), and past the
// close of every bracket opened before it that closes later in its
// paragraph (a pair takes a direction of its own). Or at its paragraph's
// end. `paragraphs`: whether line feeds end paragraphs (not in a line that
// holds the rest of the text, in which they are spaces). None where the
// text embeds, overrides or isolates a direction before the cut, or opens
// more brackets than are paired.
std::optional<std::int64_t> prefixCut(const std::u16string& units, std::int64_t from,
                                      std::int64_t at, bool paragraphs,
                                      TextLayout::Style::Direction direction) {
  const auto length = static_cast<std::int64_t>(units.size());
  if (at >= length) return length;
  std::int64_t start = from;
  if (paragraphs) {
    for (std::int64_t i = at; i > from; --i) {
      if (separatesParagraphs(units[static_cast<std::size_t>(i - 1)])) {
        start = i;
        break;
      }
    }
  }
  std::int64_t end = length;
  if (paragraphs) {
    for (std::int64_t i = at; i < length; ++i) {
      if (separatesParagraphs(units[static_cast<std::size_t>(i)])) {
        end = i;
        break;
      }
    }
  }
  struct Opening {
    FriBidiBracketType id;
    std::int64_t at;
  };
  constexpr std::size_t kDeepestPairs = 63;
  // Steps over the character at `i`: false where the text is one a prefix
  // cannot be cut from.
  const auto step = [&](std::int64_t& i, std::vector<Opening>& open, FriBidiCharType& type,
                        std::int64_t* closed) {
    const char32_t character = codePointIn(units, i);
    const std::int64_t here = i;
    i += unitsTaken(character);
    type = fribidi_get_bidi_type(character);
    if (FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type)) return false;
    if (type != FRIBIDI_TYPE_ON) return true;
    const FriBidiBracketType bracket = fribidi_get_bracket(character);
    if (bracket == FRIBIDI_NO_BRACKET) return true;
    const FriBidiBracketType id = FRIBIDI_BRACKET_ID(bracket);
    if (FRIBIDI_IS_BRACKET_OPEN(bracket)) {
      if (open.size() == kDeepestPairs) return false;
      open.push_back({id, here});
      return true;
    }
    const auto match = std::find_if(open.rbegin(), open.rend(),
                                    [id](const Opening& opening) { return opening.id == id; });
    if (match != open.rend()) {
      if (closed) *closed = std::max(*closed, match->at);
      open.erase(std::prev(match.base()), open.end());
    }
    return true;
  };
  // The paragraph's direction: given, else its first letter's.
  std::optional<bool> rightToLeft;
  if (direction != TextLayout::Style::Direction::natural) {
    rightToLeft = direction == TextLayout::Style::Direction::rightToLeft;
  }
  for (int round = 0; round < 8; ++round) {
    std::vector<Opening> open;
    FriBidiCharType type = 0;
    std::int64_t i = start;
    bool direct = !rightToLeft.has_value();
    while (i < at) {
      if (!step(i, open, type, nullptr)) return std::nullopt;
      if (direct && FRIBIDI_IS_LETTER(type)) {
        rightToLeft = FRIBIDI_IS_RTL(type);
        direct = false;
      }
    }
    std::int64_t cut = end;
    while (i < end) {
      if (!step(i, open, type, nullptr)) return std::nullopt;
      if (!FRIBIDI_IS_LETTER(type)) continue;
      if (!rightToLeft) rightToLeft = FRIBIDI_IS_RTL(type);
      if (static_cast<bool>(FRIBIDI_IS_RTL(type)) == *rightToLeft) {
        cut = i;
        break;
      }
    }
    // A bracket open at the cut that closes further on in the paragraph:
    // the prefix goes on past its close. Those opened before the cut lie at
    // the bottom of the brackets open.
    std::int64_t closedFrom = -1;
    for (std::int64_t j = cut; j < end && !open.empty() && open.front().at < cut;) {
      std::int64_t closed = -1;
      const std::int64_t here = j;
      if (!step(j, open, type, &closed)) return std::nullopt;
      if (closed >= 0 && closed < cut) {
        closedFrom = here;
        break;
      }
    }
    if (closedFrom < 0) return cut;
    at = closedFrom + 1;
    if (at >= end) return end;
  }
  return std::nullopt;
}

// Drops one line break at the end, which would otherwise add an empty line.
NSAttributedString withoutFinalBreak(NSAttributedString text) {
  const std::u16string& units = text.utf16();
  if (!units.empty() &&
      (units.back() == u'\n' || units.back() == u'\r' || units.back() == u'\u2028')) {
    text = text.attributedSubstring(NSRange{0, text.length() - 1});
  }
  return text;
}

}  // namespace

struct TextLayout::Impl {
  struct Piece {
    UniqueGObject<PangoLayout> layout;
    CGFloat y;
    CGFloat width;
    CGFloat height;
    bool pangoAligns;    // the layout has a width, so Pango aligns its lines
    int shownLines = 0;  // only the first lines of the layout are shown (0: all)
    // The lines, where they were broken in `layout` (unbounded) ahead of
    // Pango and drawn from its glyphs.
    std::shared_ptr<const BrokenLines> broken;

    // Pango's layout of the piece's lines [first, last) (0: to the end):
    // the whole piece's layout, or where its lines were broken ahead of
    // Pango those lines' own.
    Lines linesLayout(std::size_t first = 0, std::size_t last = 0) const {
      if (!broken) return {layout.get()};
      last = std::min(last == 0 ? broken->lines.size() : last, broken->lines.size());
      BrokenLines::Window window = broken->window(first, last);
      PangoLayout* laidOut = window.layout.get();
      return {laidOut, std::move(window.layout), window.units, window.unitsEnd, window.top};
    }
    // The lines about the line at `y` (Pango units from the piece's top),
    // or about the caret at `offset`: it, and the ones before and after.
    Lines linesAround(std::int64_t y) const {
      if (!broken) return linesLayout();
      const std::size_t at = broken->lineIndexAt(y);
      return linesLayout(at > 0 ? at - 1 : 0, at + 2);
    }
    Lines linesAroundOffset(std::int64_t offset) const {
      if (!broken) return linesLayout();
      const BrokenLines::Line& line =
          broken->lineAt(layoutByteIndex(broken->natural.get(), offset));
      const auto at = static_cast<std::size_t>(&line - broken->lines.data());
      return linesLayout(at > 0 ? at - 1 : 0, at + 2);
    }
  };
  std::vector<Piece> pieces;
  NSTextAlignment alignment = NSTextAlignment::natural;
  CGSize size;
  int lines = 0;
  bool truncated = false;

  // What another line limit starts from: the text, its style and the whole
  // text as it wraps: the Pango layout where a piece shows it unchanged,
  // else (cut and truncated) where its lines start, in UTF-16 units.
  NSAttributedString text;
  Style style;
  NSParagraphStyle paragraph;
  UniqueGObject<PangoLayout> whole;
  std::shared_ptr<const BrokenLines> wholeBroken;
  std::vector<std::int64_t> lineStarts;
  // Where `text` is a prefix of the text given, that text: another limit or
  // width lays it out afresh.
  std::optional<NSAttributedString> source;

  Impl(const NSAttributedString& text, const Style& style) : text(text), style(style) {
    paragraph.alignment = style.alignment;
    paragraph.lineBreakMode = style.lineBreakMode;
    if (text.length() > 0) {
      if (const auto* own =
              NSAttributedString::get<NSParagraphStyle>(text.attributes(0), Key::paragraphStyle)) {
        paragraph = *own;
      }
    }
    alignment = paragraph.alignment;
  }

  bool truncating() const { return isTruncating(paragraph.lineBreakMode); }
  // Every run in the style's font, at its baseline.
  bool oneFont() const {
    bool one = true;
    text.enumerateAttributes(NSRange{0, text.length()}, [&](const NSAttributedString::Attributes& a,
                                                            NSRange, bool& stop) {
      const UIFont* font = NSAttributedString::get<UIFont>(a, Key::font);
      const CGFloat* offset = NSAttributedString::get<CGFloat>(a, Key::baselineOffset);
      one = (!font || *font == style.font) && (!offset || *offset == 0);
      stop = !one;
    });
    return one;
  }
  int maxLines() const { return std::max(style.numberOfLines, 0); }
  // One line cut at the width rather than wrapped to it.
  bool singleLine() const {
    return maxLines() == 1 &&
           (truncating() || paragraph.lineBreakMode == NSLineBreakMode::byClipping);
  }
  bool wraps() const { return style.width > 0 && !singleLine(); }

  Wrapped wholeLayout() const {
    if (wraps() && breaksAheadAllowed(text, paragraph)) {
      const UniqueGObject<PangoLayout> natural =
          makeLayout(text, style, paragraph, 0, false, PANGO_ELLIPSIZE_NONE);
      return wrapped(natural.get(), static_cast<int>(std::lround(style.width * PANGO_SCALE)), true,
                     drawnFromGlyphs(text));
    }
    return {makeLayout(text, style, paragraph, style.width, wraps(), PANGO_ELLIPSIZE_NONE), {}};
  }

  // The text laid out in `style`: from a prefix of it where that comes out
  // as the whole text would, else whole.
  static std::unique_ptr<Impl> laidOut(const NSAttributedString& text, const Style& style) {
    if (auto prefixed = fromPrefix(text, style)) return prefixed;
    auto impl = std::make_unique<Impl>(text, style);
    impl->layOut(impl->wholeLayout());
    return impl;
  }

  // A text limited to some lines shown from its start (cut at the end of
  // the last, or truncated there) shows the same lines laid out from a
  // prefix that wraps into two lines more than those, cut where its
  // characters take the levels they take in the whole text: the line after
  // the last shown ends as it does in the whole text, and the last shown
  // then starts where it does there (the rest it holds truncated is cut
  // likewise, see `rest`). One line cut at the width shows the same from a
  // prefix twice as wide. A text that goes on in direction marks alone
  // shows as its prefix before them. The prefix starts at a guess of as
  // many characters as the lines hold and grows fourfold while it falls
  // short. None where the whole text is laid out: head and middle
  // truncation show its end, and one line clipped is as wide as all of it.
  static std::unique_ptr<Impl> fromPrefix(const NSAttributedString& text, const Style& style) {
    const std::u16string& units = text.utf16();
    const auto length = static_cast<std::int64_t>(units.size());
    if (style.numberOfLines <= 0 || length <= kPrefixFrom) return nullptr;
    Impl given(text.attributedSubstring(NSRange{0, std::min<std::int64_t>(length, 1)}), style);
    const NSLineBreakMode mode = given.paragraph.lineBreakMode;
    if (mode == NSLineBreakMode::byTruncatingHead || mode == NSLineBreakMode::byTruncatingMiddle) {
      return nullptr;
    }
    const bool single = given.singleLine();
    if (single && mode == NSLineBreakMode::byClipping) return nullptr;
    const bool bounded = style.width > 0;
    // Some 4 characters to an em across the lines, and two lines more.
    const CGFloat em = std::max<CGFloat>(style.font.pointSize(), 1);
    std::int64_t at =
        bounded ? static_cast<std::int64_t>(style.width / em * 4) * (style.numberOfLines + 2)
                : kPrefixFrom;
    at = std::max<std::int64_t>(at, 256);
    while (at < length) {
      const std::optional<std::int64_t> cut = prefixCut(units, 0, at, !single, style.direction);
      if (!cut || *cut >= length) return nullptr;
      auto impl = std::make_unique<Impl>(text.attributedSubstring(NSRange{0, *cut}), style);
      impl->source = text;
      const bool marksAfter = onlyDirectionMarksFrom(units, *cut);
      if (!bounded && !marksAfter) return nullptr;
      Wrapped wrapped = impl->wholeLayout();
      bool enough = marksAfter;
      if (!enough && single) {
        // One line: its first paragraph twice as wide as the line, or the
        // rest it holds with the paragraphs after it, cut likewise.
        PangoLayout* layout = wrapped.layout.get();
        enough = pango_layout_get_line_count(layout) > 1 ||
                 logicalExtents(layout).width >= 2 * style.width * PANGO_SCALE;
      } else if (!enough) {
        const std::size_t count =
            wrapped.broken
                ? wrapped.broken->lines.size()
                : static_cast<std::size_t>(pango_layout_get_line_count(wrapped.layout.get()));
        enough = count >= static_cast<std::size_t>(style.numberOfLines) + 2;
      }
      if (enough) {
        impl->layOut(std::move(wrapped));
        return impl;
      }
      at = *cut * 4;
    }
    return nullptr;
  }

  // The text the last line shown holds truncated, from `start` on: where
  // the text laid out is a prefix, a prefix of the rest of the whole text,
  // cut as `prefixCut` says and twice as wide as the line (the ellipsis
  // then falls where it falls in all of it), or followed by direction marks
  // alone.
  NSAttributedString rest(std::int64_t start) const {
    const NSAttributedString& all = source ? *source : text;
    const auto length = all.length();
    if (!source) return all.attributedSubstring(NSRange{start, length - start});
    std::int64_t at = text.length();
    for (;;) {
      const std::optional<std::int64_t> cut =
          prefixCut(all.utf16(), start, at, false, style.direction);
      if (!cut || *cut >= length) break;
      NSAttributedString part = all.attributedSubstring(NSRange{start, *cut - start});
      if (onlyDirectionMarksFrom(all.utf16(), *cut)) return part;
      // Unbounded, the line holds all of the rest.
      if (style.width <= 0) break;
      const UniqueGObject<PangoLayout> measured =
          makeLayout(spacedOut(part), style, paragraph, 0, false, PANGO_ELLIPSIZE_NONE);
      if (logicalExtents(measured.get()).width >= 2 * style.width * PANGO_SCALE) return part;
      at = start + (*cut - start) * 4;
    }
    return all.attributedSubstring(NSRange{start, length - start});
  }

  // The text with its line breaks as spaces: one line holds it.
  static NSAttributedString spacedOut(const NSAttributedString& text) {
    NSMutableAttributedString spaced(text);
    const std::u16string& units = text.utf16();
    for (std::size_t i = 0; i < units.size(); ++i) {
      if (units[i] == u'\n' || units[i] == u'\r' || units[i] == u'\u2028' ||
          units[i] == u'\u2029') {
        spaced.replaceCharacters(NSRange{static_cast<std::int64_t>(i), 1}, " ");
      }
    }
    return NSAttributedString(spaced);
  }

  void layOut(Wrapped wrapped) {
    if (wrapped.broken) {
      layOut(std::move(wrapped.broken));
    } else {
      layOut(std::move(wrapped.layout));
    }
  }

  // The pieces shown of lines broken ahead of Pango: as `layOut` below
  // shows Pango's layout of them. Lines cut and truncated are laid out
  // anew, from Pango's.
  void layOut(std::shared_ptr<const BrokenLines> broken) {
    const int limit = maxLines();
    const int count = static_cast<int>(broken->lines.size());
    if (limit > 0 && count > limit && truncating()) {
      // The lines up to the one after the last shown tell where it starts.
      layOut(std::move(broken->windowLaidOut(0, static_cast<std::size_t>(limit) + 1).layout));
      return;
    }
    const int shown = limit > 0 && count > limit ? limit : 0;
    const auto [width, bottom] = broken->extent(shown);
    truncated = shown > 0;
    lines += shown > 0 ? shown : count;
    wholeBroken = broken;
    push(sharedLayout(broken->natural.get()), shown > 0 ? 0 : paragraph.lineSpacing, width, bottom,
         shown, std::move(broken));
  }

  // The pieces shown of the whole text, wrapped as `wraps()` says.
  void layOut(UniqueGObject<PangoLayout> wrapped) {
    PangoLayout* full = wrapped.get();
    const int limit = maxLines();
    const int count = pango_layout_get_line_count(full);
    if (limit == 0 || count <= limit) {
      if (singleLine() && truncating() && style.width > 0 &&
          logicalExtents(full).width > style.width * PANGO_SCALE) {
        pango_layout_set_width(full, static_cast<int>(std::lround(style.width * PANGO_SCALE)));
        pango_layout_set_ellipsize(full, ellipsizeFor(paragraph.lineBreakMode));
      } else {
        whole = sharedLayout(full);
      }
      add(std::move(wrapped), paragraph.lineSpacing);
      return;
    }

    // More lines than allowed: the first lines as they wrap, the last allowed
    // one holding (truncating) the rest of the text or (otherwise) just its
    // own characters. Those are the whole text's own first lines, shown
    // without shaping it again.
    truncated = true;
    if (!truncating()) {
      whole = sharedLayout(full);
      addFirstLines(std::move(wrapped), limit);
      return;
    }
    const char* utf8 = pango_layout_get_text(full);
    std::int64_t units = 0;
    int counted = 0;
    for (const GSList* line = pango_layout_get_lines_readonly(full); line; line = line->next) {
      const int start = static_cast<const PangoLayoutLine*>(line->data)->start_index;
      units += static_cast<std::int64_t>(
          utf16FromUTF8(std::string(utf8 + counted, static_cast<std::size_t>(start - counted)))
              .size());
      counted = start;
      lineStarts.push_back(units - insertedBefore(full, start));
    }
    wrapped.reset();
    cutAtLine(limit);
  }

  // The first lines of the text up to the last allowed, which holds the rest
  // truncated.
  void cutAtLine(int limit) {
    const std::int64_t lastStart = lineStarts[static_cast<std::size_t>(limit - 1)];
    if (limit > 1) {
      const NSAttributedString head =
          withoutFinalBreak(text.attributedSubstring(NSRange{0, lastStart}));
      add(makeLayout(head, style, paragraph, style.width, wraps(), PANGO_ELLIPSIZE_NONE), 0);
    }
    const NSAttributedString rest = spacedOut(this->rest(lastStart));
    add(makeLayout(rest, style, paragraph, style.width, false,
                   ellipsizeFor(paragraph.lineBreakMode)),
        paragraph.lineSpacing);
  }

  void add(UniqueGObject<PangoLayout> owned, CGFloat spacing) {
    PangoLayout* layout = owned.get();
    const PangoRectangle logical = logicalExtents(layout);
    push(std::move(owned), spacing, logical.width, logical.height, 0);
    lines += pango_layout_get_line_count(layout);
    truncated = truncated || pango_layout_is_ellipsized(layout);
  }

  // The first `shown` lines of the layout, as they wrap in it.
  void addFirstLines(UniqueGObject<PangoLayout> owned, int shown) {
    PangoLayout* layout = owned.get();
    int width = 0, bottom = 0;
    const UniquePangoLayoutIter iter(pango_layout_get_iter(layout));
    for (int line = 0; line < shown; ++line) {
      PangoRectangle logical;
      pango_layout_iter_get_line_extents(iter.get(), nullptr, &logical);
      width = std::max(width, logical.width);
      bottom = logical.y + logical.height;
      if (!pango_layout_iter_next_line(iter.get())) break;
    }
    push(std::move(owned), 0, width, bottom, shown);
    lines += shown;
  }

  // Where a piece's lines start across a rectangle `width` wide: Pango
  // aligned the lines of a piece with a width inside it, and that width is
  // aligned across the rectangle; the lines of others are aligned there.
  CGFloat originX(const Piece& piece, CGFloat width) const {
    CGFloat factor = 0;
    if (alignment == NSTextAlignment::center) factor = 0.5;
    if (alignment == NSTextAlignment::right) factor = 1;
    // Natural alignment follows the text: right-to-left text to the right.
    if (alignment == NSTextAlignment::natural && runsRightToLeft(piece.layout.get())) factor = 1;
    if (piece.pangoAligns) {
      const int wrapWidth =
          piece.broken ? piece.broken->wrapWidth : pango_layout_get_width(piece.layout.get());
      return (width - wrapWidth / double(PANGO_SCALE)) * factor;
    }
    return (width - piece.width) * factor;
  }

  void push(UniqueGObject<PangoLayout> owned, CGFloat spacing, std::int64_t width,
            std::int64_t height, int shown, std::shared_ptr<const BrokenLines> broken = {}) {
    const bool aligns = broken || pango_layout_get_width(owned.get()) > 0;
    const CGFloat y = pieces.empty() ? 0 : size.height + spacing;
    pieces.push_back({std::move(owned), y, double(width) / PANGO_SCALE,
                      double(height) / PANGO_SCALE, aligns, shown, std::move(broken)});
    size.width = std::max(size.width, pieces.back().width);
    size.height = y + pieces.back().height;
  }
};

TextLayout::TextLayout(const NSAttributedString& text, const Style& style) {
  const TextLock textLock;
  impl_ = Impl::laidOut(text, style);
}

TextLayout::TextLayout(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

TextLayout TextLayout::withNumberOfLines(int numberOfLines) const {
  const TextLock textLock;
  Style style = impl_->style;
  style.numberOfLines = numberOfLines;
  if (impl_->source) return TextLayout(Impl::laidOut(*impl_->source, style));
  auto impl = std::make_unique<Impl>(impl_->text, style);
  // The wrap is the same unless one of the limits cuts a single line.
  const bool sameWrap = impl->wraps() == impl_->wraps() && !impl->singleLine();
  const int limit = impl->maxLines();
  if (sameWrap && impl_->whole) {
    impl->layOut(sharedLayout(impl_->whole.get()));
  } else if (sameWrap && impl_->wholeBroken) {
    impl->layOut(impl_->wholeBroken);
  } else if (sameWrap && limit > 0 && static_cast<std::size_t>(limit) < impl_->lineStarts.size()) {
    impl->lineStarts = impl_->lineStarts;
    impl->truncated = true;
    impl->cutAtLine(limit);
  } else {
    impl = Impl::laidOut(impl_->text, style);
  }
  return TextLayout(std::move(impl));
}

CGFloat TextLayout::heightWithNumberOfLines(int numberOfLines) const {
  const TextLock textLock;
  const Impl& impl = *impl_;
  const int limit = std::max(numberOfLines, 0);
  // Cut lines are laid out anew (the last holding the rest, truncated): in
  // one font, with no line height multiple, each line is as high as the
  // whole text's, and the lines before the last lie as they do in it.
  const bool cut = !impl.source && (impl.whole || impl.wholeBroken) && impl.truncating() &&
                   limit > 0 && limit < impl.lines && impl.wraps() && impl.pieces.size() == 1 &&
                   impl.paragraph.lineHeightMultiple <= 0 && impl.oneFont();
  if (!cut) return withNumberOfLines(numberOfLines).size().height;
  if (const auto& broken = impl.wholeBroken) {
    const BrokenLines::Line& last = broken->lines[static_cast<std::size_t>(limit - 1)];
    if (limit == 1) return last.height / double(PANGO_SCALE);
    return double(last.top) / PANGO_SCALE + impl.paragraph.lineSpacing +
           last.height / double(PANGO_SCALE);
  }
  const UniquePangoLayoutIter iter(pango_layout_get_iter(impl.whole.get()));
  PangoRectangle logical;
  int headBottom = 0;
  for (int line = 1; line < limit; ++line) {
    pango_layout_iter_get_line_extents(iter.get(), nullptr, &logical);
    headBottom = logical.y + logical.height;
    pango_layout_iter_next_line(iter.get());
  }
  pango_layout_iter_get_line_extents(iter.get(), nullptr, &logical);
  const CGFloat last = logical.height / double(PANGO_SCALE);
  if (limit == 1) return last;
  return headBottom / double(PANGO_SCALE) + impl.paragraph.lineSpacing + last;
}

TextLayout TextLayout::wrappedTo(CGFloat width) const {
  const TextLock textLock;
  Style style = impl_->style;
  style.width = width;
  if (impl_->source) return TextLayout(Impl::laidOut(*impl_->source, style));
  auto impl = std::make_unique<Impl>(impl_->text, style);
  if (impl_->style.width <= 0 && impl_->whole && impl->wraps() &&
      (style.numberOfLines <= 0 || impl->text.length() <= kPrefixFrom)) {
    impl->layOut(wrapped(impl_->whole.get(), static_cast<int>(std::lround(width * PANGO_SCALE)),
                         breaksAheadAllowed(impl->text, impl->paragraph),
                         drawnFromGlyphs(impl->text)));
  } else {
    impl = Impl::laidOut(impl_->text, style);
  }
  return TextLayout(std::move(impl));
}

std::optional<TextLayout> TextLayout::reusedFor(const Style& style) const {
  const TextLock textLock;
  const Impl& impl = *impl_;
  Style same = impl.style;
  same.width = style.width;
  same.numberOfLines = style.numberOfLines;
  if (!(same == style) || impl.source || impl.truncated || impl.pieces.size() != 1 ||
      impl.pieces.front().shownLines != 0) {
    return std::nullopt;
  }
  const int limit = std::max(style.numberOfLines, 0);
  if (limit > 0 && impl.lines > limit) return std::nullopt;
  const Impl::Piece& piece = impl.pieces.front();
  PangoLayout* layout = piece.layout.get();
  const bool sameWidth =
      style.width == impl.style.width || (style.width <= 0 && impl.style.width <= 0);
  if (!sameWidth) {
    // Lines that fit a width break there as they do at any wider one (each
    // holds as much as fits); unbounded, they might not break at all.
    if (style.width <= 0 || (impl.style.width > 0 && style.width > impl.style.width)) {
      return std::nullopt;
    }
    const std::int64_t widest = piece.broken ? piece.broken->widest : logicalExtents(layout).width;
    if (widest > style.width * PANGO_SCALE) return std::nullopt;
    // Centred, right-aligned, justified or right-to-left lines lie where
    // the layout's own width puts them.
    if (impl.paragraph.alignment == NSTextAlignment::center ||
        impl.paragraph.alignment == NSTextAlignment::right ||
        impl.paragraph.alignment == NSTextAlignment::justified) {
      return std::nullopt;
    }
    for (const GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
      if (static_cast<const PangoLayoutLine*>(line->data)->resolved_dir != PANGO_DIRECTION_LTR) {
        return std::nullopt;
      }
    }
  }
  auto reused = std::make_unique<Impl>(impl.text, style);
  if (piece.broken) {
    reused->layOut(piece.broken);
  } else {
    reused->layOut(sharedLayout(layout));
  }
  return TextLayout(std::move(reused));
}

TextLayout::~TextLayout() {
  if (impl_) {
    const TextLock textLock;
    impl_.reset();
  }
}
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&& other) noexcept {
  const TextLock textLock;
  impl_ = std::move(other.impl_);
  return *this;
}

std::optional<std::int64_t> TextLayout::characterIndex(CGPoint point, CGFloat width) const {
  const TextLock textLock;
  if (impl_->pieces.size() != 1 || impl_->truncated) return std::nullopt;
  const Impl::Piece& piece = impl_->pieces.front();
  const CGFloat x = point.x - impl_->originX(piece, width);
  int index = 0, trailing = 0;
  const auto y = static_cast<std::int64_t>(std::llround((point.y - piece.y) * PANGO_SCALE));
  const Lines lines = piece.linesAround(y);
  PangoLayout* layout = lines.layout;
  const bool inside = pango_layout_xy_to_index(
      layout, static_cast<int>(std::lround(x * PANGO_SCALE)),
      static_cast<int>(std::clamp<std::int64_t>(y - lines.top, G_MININT + 1, G_MAXINT - 1)), &index,
      &trailing);
  if (!inside) return std::nullopt;
  // A line feed inserted after a hyphen stands for the hyphen's line end.
  if (const std::vector<int>* inserted = insertedBreaks(layout);
      inserted && index > 0 && std::binary_search(inserted->begin(), inserted->end(), index)) {
    const char* text = pango_layout_get_text(layout);
    index = static_cast<int>(g_utf8_prev_char(text + index) - text);
  }
  return lines.units + utf16Offset(layout, index);
}

std::optional<CGRect> TextLayout::caretRect(std::int64_t offset, CGFloat width) const {
  const TextLock textLock;
  if (impl_->pieces.size() != 1 || impl_->truncated) return std::nullopt;
  const Impl::Piece& piece = impl_->pieces.front();
  // Lines broken ahead of Pango are told from their glyphs: a layout of
  // them would lay the whole text out again for a caret drawn once.
  PangoLayout* layout = piece.broken ? piece.broken->natural.get() : piece.layout.get();
  const CGFloat x = impl_->originX(piece, width);
  // The byte index of the UTF-16 offset in the text laid out.
  const std::string text = pango_layout_get_text(layout);
  const std::u16string units = utf16FromUTF8(text);
  const auto laidOut = static_cast<std::int64_t>(units.size());
  // The offset in the layout's text: past each line feed inserted before it.
  if (const std::vector<int>* inserted = insertedBreaks(layout)) {
    for (const int byte : *inserted) {
      const auto before = static_cast<std::int64_t>(
          utf16FromUTF8(text.substr(0, static_cast<std::size_t>(byte))).size());
      if (before > offset) break;
      ++offset;
    }
  }
  if (offset > laidOut) {
    // After a final line break, which the layout leaves out.
    const CGFloat lineHeight = impl_->size.height / std::max(1, impl_->lines);
    return CGRect{0, piece.y + impl_->size.height, 0, lineHeight};
  }
  const std::size_t before =
      utf8FromUTF16(units.substr(0, static_cast<std::size_t>(std::max<std::int64_t>(0, offset))))
          .size();
  if (const auto& broken = piece.broken) {
    const BrokenLines::Line& line = broken->lineAt(static_cast<int>(before));
    return CGRect{x + double(broken->caretX(line, static_cast<int>(before))) / PANGO_SCALE,
                  piece.y + double(line.top) / PANGO_SCALE, 0, line.height / double(PANGO_SCALE)};
  }
  PangoRectangle strong;
  pango_layout_get_cursor_pos(layout, static_cast<int>(before), &strong, nullptr);
  return CGRect{x + strong.x / double(PANGO_SCALE), piece.y + strong.y / double(PANGO_SCALE), 0,
                strong.height / double(PANGO_SCALE)};
}

std::optional<std::int64_t> TextLayout::caretOffset(CGPoint point, CGFloat width) const {
  const TextLock textLock;
  if (impl_->pieces.size() != 1 || impl_->truncated) return std::nullopt;
  const Impl::Piece& piece = impl_->pieces.front();
  const auto y = static_cast<std::int64_t>(std::llround((point.y - piece.y) * PANGO_SCALE));
  const Lines lines = piece.linesAround(y);
  PangoLayout* layout = lines.layout;
  const CGFloat x = point.x - impl_->originX(piece, width);
  int index = 0, trailing = 0;
  // A point above or below the lines asked about is above or below the
  // text's.
  pango_layout_xy_to_index(
      layout, static_cast<int>(std::lround(x * PANGO_SCALE)),
      static_cast<int>(std::clamp<std::int64_t>(y - lines.top, G_MININT + 1, G_MAXINT - 1)), &index,
      &trailing);
  // The far edge of the grapheme: `trailing` counts its characters.
  const char* text = pango_layout_get_text(layout);
  const char* edge = g_utf8_offset_to_pointer(text + index, trailing);
  return lines.units + utf16Offset(layout, static_cast<int>(edge - text));
}

std::optional<std::int64_t> TextLayout::caretOffsetMovedVisually(std::int64_t offset,
                                                                 bool right) const {
  const TextLock textLock;
  if (impl_->pieces.size() != 1 || impl_->truncated) return std::nullopt;
  const Lines lines = impl_->pieces.front().linesAroundOffset(offset);
  PangoLayout* layout = lines.layout;
  int index = caretIndexMovedVisually(
      layout, layoutByteIndex(layout, std::max<std::int64_t>(offset - lines.units, 0)), right);
  // The end of a line broken after a hyphen and the start of the next are
  // one offset: a step between them is taken on to the next character.
  if (index >= 0 && index != G_MAXINT && lines.units + utf16Offset(layout, index) == offset) {
    index = caretIndexMovedVisually(layout, index, right);
  }
  if (index < 0 || index == G_MAXINT) return std::nullopt;
  return lines.units + utf16Offset(layout, index);
}

std::vector<CGRect> TextLayout::selectionRects(NSRange range, CGFloat width) const {
  const TextLock textLock;
  std::vector<CGRect> rects;
  if (range.length <= 0 || impl_->pieces.size() != 1 || impl_->truncated) return rects;
  const Impl::Piece& piece = impl_->pieces.front();
  const CGFloat x = impl_->originX(piece, width);
  const auto& broken = piece.broken;
  if (!broken) {
    addSelectionRects({piece.layout.get()}, range, x, width, piece.y, rects);
    return rects;
  }
  // Lines broken ahead of Pango: the lines where the selection starts and
  // ends are asked about on their own; every line between, left to right
  // and left-aligned, is selected from edge to edge, as Pango's layout of
  // them would show it.
  PangoLayout* natural = broken->natural.get();
  const BrokenLines::Line& from = broken->lineAt(layoutByteIndex(natural, range.location));
  const BrokenLines::Line& to = broken->lineAt(layoutByteIndex(natural, range.upperBound()));
  const auto first = static_cast<std::size_t>(&from - broken->lines.data());
  const auto last = static_cast<std::size_t>(&to - broken->lines.data());
  addSelectionRects(piece.linesLayout(first, first + 1), range, x, width, piece.y, rects);
  const CGFloat leftEdge = std::min<CGFloat>(0, -x);
  for (std::size_t at = first + 1; at < last; ++at) {
    const BrokenLines::Line& line = broken->lines[at];
    const CGFloat rightEdge = std::max(
        {double(line.width) / PANGO_SCALE, broken->wrapWidth / double(PANGO_SCALE), width - x});
    rects.push_back({x + leftEdge, piece.y + double(line.top) / PANGO_SCALE, rightEdge - leftEdge,
                     line.height / double(PANGO_SCALE)});
  }
  if (last > first) {
    addSelectionRects(piece.linesLayout(last, last + 1), range, x, width, piece.y, rects);
  }
  return rects;
}

bool TextLayout::isRightToLeft() const {
  const TextLock textLock;
  return !impl_->pieces.empty() && runsRightToLeft(impl_->pieces.front().layout.get());
}

bool TextLayout::isRightToLeftAt(std::int64_t offset) const {
  const TextLock textLock;
  if (impl_->pieces.size() != 1 || impl_->truncated) return isRightToLeft();
  if (const auto& broken = impl_->pieces.front().broken) {
    return broken->lineAt(layoutByteIndex(broken->natural.get(), offset)).natural->resolved_dir ==
           PANGO_DIRECTION_RTL;
  }
  PangoLayout* layout = impl_->pieces.front().layout.get();
  int line = 0;
  pango_layout_index_to_line_x(layout, layoutByteIndex(layout, offset), FALSE, &line, nullptr);
  const PangoLayoutLine* shown = pango_layout_get_line_readonly(layout, line);
  return shown && shown->resolved_dir == PANGO_DIRECTION_RTL;
}

int TextLayout::unknownGlyphCount() const {
  const TextLock textLock;
  int count = 0;
  for (const Impl::Piece& piece : impl_->pieces) {
    count += pango_layout_get_unknown_glyphs_count(piece.layout.get());
  }
  return count;
}

CGSize TextLayout::size() const {
  return impl_->size;
}
int TextLayout::lineCount() const {
  return impl_->lines;
}
bool TextLayout::isTruncated() const {
  return impl_->truncated;
}

CGFloat TextLayout::firstBaseline() const {
  const TextLock textLock;
  if (impl_->pieces.empty()) return 0;
  const Impl::Piece& piece = impl_->pieces.front();
  if (piece.broken) return double(piece.broken->lines.front().baseline) / PANGO_SCALE;
  return pango_layout_get_baseline(piece.layout.get()) / double(PANGO_SCALE);
}

CGFloat TextLayout::lastBaseline() const {
  const TextLock textLock;
  if (impl_->pieces.empty()) return 0;
  const Impl::Piece& piece = impl_->pieces.back();
  if (piece.broken) {
    const std::size_t last = piece.shownLines > 0 ? static_cast<std::size_t>(piece.shownLines) - 1
                                                  : piece.broken->lines.size() - 1;
    return piece.y + double(piece.broken->lines[last].baseline) / PANGO_SCALE;
  }
  const UniquePangoLayoutIter iter(pango_layout_get_iter(piece.layout.get()));
  for (int line = 1; piece.shownLines == 0 || line < piece.shownLines; ++line) {
    if (!pango_layout_iter_next_line(iter.get())) break;
  }
  const CGFloat baseline = pango_layout_iter_get_baseline(iter.get()) / double(PANGO_SCALE);
  return piece.y + baseline;
}

CGRect TextLayout::inkRect(const CGRect& rect) const {
  const TextLock textLock;
  std::optional<CGRect> ink;
  for (const Impl::Piece& piece : impl_->pieces) {
    // The whole piece's ink: of its shown lines or more.
    BrokenLines::Extents drawn;
    if (piece.broken) {
      drawn = piece.broken->ink;
    } else {
      PangoRectangle extents;
      pango_layout_get_extents(piece.layout.get(), &extents, nullptr);
      drawn = {extents.x, extents.y, extents.width, extents.height};
    }
    if (drawn.width <= 0 || drawn.height <= 0) continue;
    const CGRect r{
        rect.origin.x + impl_->originX(piece, rect.size.width) + double(drawn.x) / PANGO_SCALE,
        rect.origin.y + piece.y + double(drawn.y) / PANGO_SCALE, double(drawn.width) / PANGO_SCALE,
        double(drawn.height) / PANGO_SCALE};
    ink = ink ? ink->unionWith(r) : r;
  }
  return ink.value_or(CGRect{rect.origin.x, rect.origin.y, 0, 0});
}

void TextLayout::draw(CGContext& context, const CGRect& rect) const {
  const TextLock textLock;
  cairo_t* cr = context.cairo();
  for (const Impl::Piece& piece : impl_->pieces) {
    const CGFloat x = rect.origin.x + impl_->originX(piece, rect.size.width);
    cairo_save(cr);
    if (piece.broken) {
      drawBroken(cr, *piece.broken, piece.shownLines, x, rect.origin.y + piece.y);
    } else if (piece.shownLines == 0) {
      cairo_move_to(cr, x, rect.origin.y + piece.y);
      pango_cairo_show_layout(cr, piece.layout.get());
    } else {
      // Line by line from their baselines, where they lie in the layout.
      const UniquePangoLayoutIter iter(pango_layout_get_iter(piece.layout.get()));
      for (int line = 0; line < piece.shownLines; ++line) {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter.get(), nullptr, &logical);
        cairo_move_to(cr, x + logical.x / double(PANGO_SCALE),
                      rect.origin.y + piece.y +
                          pango_layout_iter_get_baseline(iter.get()) / double(PANGO_SCALE));
        pango_cairo_show_layout_line(cr, pango_layout_iter_get_line_readonly(iter.get()));
        if (!pango_layout_iter_next_line(iter.get())) break;
      }
    }
    cairo_restore(cr);
  }
}
