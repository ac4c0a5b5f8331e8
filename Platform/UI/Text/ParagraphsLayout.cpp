#include "Platform/UI/Text/ParagraphsLayout.h"

#include <fribidi.h>
#include <pango/pango.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/UI/NSParagraphStyle.h"
#include "Platform/UI/UIFont.h"

namespace {

using Key = NSAttributedString::Key;
using Attributes = NSAttributedString::Attributes;

// Pieces shaped for drawing that are kept beyond those drawn last: a few
// screens of them, so scrolling back and forth shapes none again.
constexpr std::size_t kKeptPieces = 256;

// The most characters and runs a stretch of a long paragraph is laid out
// from: some twenty lines at a phone's width, or fewer where runs are
// short, as Pango takes longer over a run than over a character (a
// letter's run as long as forty letters of one): each stretch in a few
// milliseconds. A run here is what Pango shapes on its own: a run of the
// text's attributes, and within it each stretch of one direction and one
// script (marks of direction left to right and right to left by turns are
// one such each, and Pango puts a line of mixed directions in order in a
// time growing with the square of its runs). A paragraph no longer is
// laid out whole. A stretch that comes out as one line may hold a line
// that goes on past it: words of letters each carrying dozens of
// zero-width marks. It is laid out again from as many times as much (a
// power of two) as its line is narrower than the view, until a line ends
// within it, but from no more than kGrownLength characters and
// kGrownRuns runs: a line longer than that (letters of forty marks each)
// ends where the grown stretch does, before the character it cuts; one
// that growing made no wider (a letter before thousands of marks of
// direction) where the stretch it grew from does; and the stretch after
// it is laid out from one stretch again. One nothing wide is not grown. One
// character longer than a stretch (a letter with thousands of accents,
// emoji joined into one), which Pango lays out in a time growing with the
// square of its runs and whose every character a draw of it shapes, is not
// grown over: the line holding its start ends with it, and of it only
// what the stretch holds is drawn. No piece is shaped from more than a
// grown stretch, so a draw shapes at most that much for each line it
// shows, whatever the text: some 12,000 runs for a screen of 37 lines.
constexpr std::int64_t kStretchLength = 1024;
constexpr std::ptrdiff_t kStretchRuns = 128;
constexpr std::int64_t kGrownLength = 3 * kStretchLength;
constexpr std::ptrdiff_t kGrownRuns = kStretchRuns * 5 / 2;

// Beside every line, on either side.
constexpr CGFloat kFarBeside = 100000;

bool endsParagraph(char16_t unit) {
  return unit == u'\n' || unit == u'\r' || unit == u'\u2029';
}

// The text's runs, to take any stretch of it as attributed text without
// walking the runs before it, and to count what Pango shapes on its own:
// runs of its attributes cut where the direction or the script changes.
// Holds the text's own attributes: the text stays as it is while they are
// used.
class Runs {
 public:
  explicit Runs(const NSAttributedString& text) : units_(text.utf16()) {
    text.enumerateAttributes(NSRange{0, text.length()},
                             [&](const Attributes& attributes, NSRange run, bool&) {
                               runs_.push_back({run.upperBound(), &attributes});
                             });
    // Where a letter's direction (left to right, right to left, a number
    // of either kind) or script differs from the last one's before it, and
    // at each bidirectional control: Pango begins an item of its own there.
    // Marks, spaces and signs take those around them.
    const auto length = static_cast<std::int64_t>(units_.size());
    auto run = runs_.begin();
    int direction = -1;
    GUnicodeScript script = G_UNICODE_SCRIPT_COMMON;
    for (std::int64_t at = 0; at < length;) {
      gunichar character = units_[static_cast<std::size_t>(at)];
      std::int64_t next = at + 1;
      if (character >= 0xD800 && character <= 0xDBFF && next < length &&
          units_[static_cast<std::size_t>(next)] >= 0xDC00 &&
          units_[static_cast<std::size_t>(next)] <= 0xDFFF) {
        character = 0x10000 + ((character - 0xD800) << 10) +
                    (units_[static_cast<std::size_t>(next)] - 0xDC00);
        ++next;
      }
      bool cut = false;
      const FriBidiCharType type = fribidi_get_bidi_type(character);
      const int kind = type == FRIBIDI_TYPE_LTR                                ? 0
                       : type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL   ? 1
                       : type == FRIBIDI_TYPE_EN                               ? 2
                       : type == FRIBIDI_TYPE_AN                               ? 3
                       : FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type) ? 4
                                                                               : -1;
      if (kind >= 0) {
        cut = kind == 4 || (direction >= 0 && kind != direction);
        direction = kind;
      }
      const GUnicodeScript own = g_unichar_get_script(character);
      if (own != G_UNICODE_SCRIPT_COMMON && own != G_UNICODE_SCRIPT_INHERITED &&
          own != G_UNICODE_SCRIPT_UNKNOWN) {
        cut |= script != G_UNICODE_SCRIPT_COMMON && own != script;
        script = own;
      }
      for (; run != runs_.end() && run->end <= at; ++run) ends_.push_back(run->end);
      if (cut && at > 0 && (ends_.empty() || ends_.back() < at)) ends_.push_back(at);
      at = next;
    }
    for (; run != runs_.end(); ++run) ends_.push_back(run->end);
  }

  // The attributes of the character at `at`; none past the text.
  const Attributes& at(std::int64_t location) const {
    static const Attributes none;
    const auto run = runHolding(location);
    return run == runs_.end() ? none : *run->attributes;
  }

  // Where the run `count` runs on from the one holding `from` ends; the
  // text's end when there are fewer.
  std::int64_t endOfRuns(std::int64_t from, std::ptrdiff_t count) const {
    const auto end = endHolding(from);
    if (ends_.end() - end <= count) return static_cast<std::int64_t>(units_.size());
    return *(end + count);
  }

  // How many runs hold the text from `from` to `to`.
  std::ptrdiff_t runsHolding(std::int64_t from, std::int64_t to) const {
    return to > from ? endHolding(to - 1) - endHolding(from) + 1 : 0;
  }

  NSAttributedString stretch(std::int64_t from, std::int64_t to) const {
    NSMutableAttributedString text;
    for (auto run = runHolding(from); run != runs_.end() && from < to; ++run) {
      const std::int64_t end = std::min(to, run->end);
      text.append(
          NSAttributedString(utf8FromUTF16(units_.substr(static_cast<std::size_t>(from),
                                                         static_cast<std::size_t>(end - from))),
                             *run->attributes));
      from = end;
    }
    return text;
  }

 private:
  struct Run {
    std::int64_t end;
    const Attributes* attributes;
  };
  std::vector<Run>::const_iterator runHolding(std::int64_t location) const {
    return std::partition_point(runs_.begin(), runs_.end(),
                                [location](const Run& run) { return run.end <= location; });
  }
  // The end of the run, cut where the direction or script changes, that
  // holds `location`.
  std::vector<std::int64_t>::const_iterator endHolding(std::int64_t location) const {
    return std::upper_bound(ends_.begin(), ends_.end(), location);
  }

  const std::u16string& units_;
  std::vector<Run> runs_;
  // Where each run ends, cut where the direction or the script changes.
  std::vector<std::int64_t> ends_;
};

// Where the characters (grapheme clusters: a letter with its marks, emoji
// joined into one) of the text from `from` to `to` end, as UTF-16 offsets
// from `from`: the last is the text's end.
std::vector<std::int64_t> characterEnds(const std::u16string& units, std::int64_t from,
                                        std::int64_t to) {
  const std::string utf8 = utf8FromUTF16(
      units.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
  const auto count = static_cast<int>(g_utf8_strlen(utf8.c_str(), -1));
  std::vector<PangoLogAttr> attrs(static_cast<std::size_t>(count) + 1);
  pango_get_log_attrs(utf8.c_str(), static_cast<int>(utf8.size()), -1, pango_language_get_default(),
                      attrs.data(), static_cast<int>(attrs.size()));
  std::vector<std::int64_t> ends;
  std::int64_t at = from;
  for (int next = 1; next <= count; ++next) {
    const char16_t unit = units[static_cast<std::size_t>(at)];
    at += unit >= 0xD800 && unit <= 0xDBFF ? 2 : 1;
    if (attrs[static_cast<std::size_t>(next)].is_cursor_position) ends.push_back(at - from);
  }
  return ends;
}

// Where a text offset falls inside a character written in two units, the
// offset after it.
std::int64_t outsidePair(const std::u16string& units, std::int64_t at) {
  const bool inside = at < static_cast<std::int64_t>(units.size()) &&
                      units[static_cast<std::size_t>(at)] >= 0xDC00 &&
                      units[static_cast<std::size_t>(at)] <= 0xDFFF;
  return inside ? at + 1 : at;
}

// Where the character that begins at `start` and holds the text up to
// `within` (at least) ends: at `end` at the latest.
std::int64_t characterEnd(const std::u16string& units, std::int64_t start, std::int64_t within,
                          std::int64_t end) {
  for (;;) {
    within = std::min(end, outsidePair(units, start + 2 * (within - start)));
    const auto ends = characterEnds(units, start, within);
    if (ends.size() > 1 || within == end) return start + ends.front();
  }
}

// The direction of the first letter of a strong direction in the text
// from `from` to `to`; neutral where none has one.
PangoDirection firstStrongDirection(const std::u16string& units, std::int64_t from,
                                    std::int64_t to) {
  const std::string utf8 = utf8FromUTF16(
      units.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  return pango_find_base_dir(utf8.c_str(), static_cast<gint>(utf8.size()));
  G_GNUC_END_IGNORE_DEPRECATIONS
}

// The character (code point) whose units end at `at`, or begin there.
FriBidiChar codePointBefore(const std::u16string& units, std::int64_t at) {
  const auto low = static_cast<FriBidiChar>(units[static_cast<std::size_t>(at - 1)]);
  if (at >= 2 && low >= 0xDC00 && low <= 0xDFFF) {
    const auto high = static_cast<FriBidiChar>(units[static_cast<std::size_t>(at - 2)]);
    if (high >= 0xD800 && high <= 0xDBFF) return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
  }
  return low;
}
FriBidiChar codePointAt(const std::u16string& units, std::int64_t at) {
  const auto high = static_cast<FriBidiChar>(units[static_cast<std::size_t>(at)]);
  if (high >= 0xD800 && high <= 0xDBFF && at + 1 < static_cast<std::int64_t>(units.size())) {
    const auto low = static_cast<FriBidiChar>(units[static_cast<std::size_t>(at + 1)]);
    if (low >= 0xDC00 && low <= 0xDFFF) return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
  }
  return high;
}
std::int64_t unitsOf(FriBidiChar character) {
  return character > 0xFFFF ? 2 : 1;
}

// Whether a character is of a script of its own: not common to scripts
// (signs, digits, brackets, spaces), nor a mark taking its letter's.
bool ownScript(FriBidiChar character) {
  const GUnicodeScript script = g_unichar_get_script(character);
  return script != G_UNICODE_SCRIPT_COMMON && script != G_UNICODE_SCRIPT_INHERITED &&
         script != G_UNICODE_SCRIPT_UNKNOWN;
}

// The bidirectional controls (embeddings, overrides, isolates) open at
// each point of a paragraph, and the strong direction the text there goes
// on from, walked once from its start as the algorithm walks it: a
// stretch laid out from a point inside the paragraph opens them again
// first, so that its letters run as they do there.
class OpenControls {
 public:
  // `levels` are those one layout of the whole paragraph from `start` to
  // `end` gives it.
  OpenControls(const std::u16string& units, std::int64_t start, std::int64_t end, bool rightToLeft,
               const std::vector<FriBidiLevel>& levels)
      : units_(units),
        levels_(levels),
        start_(start),
        at_(start),
        end_(end),
        level_(rightToLeft ? 1 : 0),
        lastLevel_(level_),
        strong_(directionOf(level_)) {}

  // What a stretch from `location` to `to` opens with: the controls open
  // there, the earliest first (a first-strong isolate as the direction it
  // took), and among them the brackets open there that a closing one may
  // pair with, then, where its first characters take their direction from
  // those before them (digits, signs), a mark of that direction: the
  // controls and brackets first, the mark (none: 0) second. `location`
  // never goes back; it may be asked about again, for `everyPastDeepest`.
  std::pair<std::u16string, char16_t> at(std::int64_t location, std::int64_t to,
                                         bool everyPastDeepest = false) {
    while (at_ < location) step();
    std::u16string opening;
    // Not among controls open: an isolate of a letter there resolves, and
    // draws, otherwise than the brackets and letters it stands before.
    scriptedInOpening_ = 0;
    isolatesScripts_ = open_.empty() && !pastDeepest();
    for (const Open& open : open_) {
      addBrackets(opening, open.outerBrackets, open.outerFull);
      opening += open.control;
    }
    // Those past the deepest, counted so that the closing ones after them
    // close them first: an embedding or an isolate opened at the deepest
    // levels opens nothing again. One more than the stretch closes is as
    // many as it tells apart, so that thousands of them open no stretch;
    // but fribidi resolves the text in isolates past the deepest otherwise
    // past as many again as it keeps (brackets there pair otherwise):
    // `everyPastDeepest`, all of them.
    std::int64_t closingEmbeddings = 0, closingIsolates = 0;
    if (everyPastDeepest)
      closingEmbeddings = closingIsolates = overflowEmbeddings_ + overflowIsolates_;
    for (std::int64_t at = location; at < to && !everyPastDeepest; ++at) {
      closingEmbeddings += units_[static_cast<std::size_t>(at)] == u'\u202C';
      closingIsolates += units_[static_cast<std::size_t>(at)] == u'\u2069';
    }
    opening.append(static_cast<std::size_t>(
                       std::min<std::int64_t>(overflowEmbeddings_, closingEmbeddings + 1)),
                   u'\u202A');
    opening.append(
        static_cast<std::size_t>(std::min<std::int64_t>(overflowIsolates_, closingIsolates + 1)),
        u'\u2066');
    addBrackets(opening, brackets_, bracketsFull_);
    // Signs, digits and brackets a stretch begins with run in the script of
    // the last letter before them in one layout of the whole, in the next
    // letter's in the stretch alone: where the two differ, that letter.
    if (location < to && scripted_ && !ownScript(codePointAt(units_, location))) {
      std::int64_t next = location;
      while (next < to && !ownScript(codePointAt(units_, next))) {
        next += unitsOf(codePointAt(units_, next));
      }
      if (next == to || !sameScript(codePointAt(units_, next), scripted_)) {
        addScript(opening, scripted_);
      }
    }
    // The last strong direction before it in its level's run, or where
    // none, the run's start's: that of the higher level on either side.
    const FriBidiCharType before =
        lastLevel_ == level_ ? strong_ : directionOf(std::max(level_, lastLevel_));
    char16_t mark = 0;
    if (override_ == FRIBIDI_TYPE_ON && location < end_ && before != directionOf(level_) &&
        !FRIBIDI_IS_LETTER(fribidi_get_bidi_type(codePointAt(units_, location)))) {
      mark = before == FRIBIDI_TYPE_AL    ? u'\u061C'
             : before == FRIBIDI_TYPE_RTL ? u'\u200F'
                                          : u'\u200E';
    }
    return {opening, mark};
  }

  // Whether embeddings or isolates past the deepest are open where it was
  // last asked about.
  bool pastDeepest() const { return overflowEmbeddings_ + overflowIsolates_ > 0; }

 private:
  // The deepest level of embedding: controls past it open nothing, and
  // the closing ones they are matched with close nothing either.
  static constexpr int kDeepest = FRIBIDI_BIDI_MAX_EXPLICIT_LEVEL;
  // An opening bracket a closing one after it may still pair with, and
  // the level of the run it is in.
  struct Bracket {
    FriBidiBracketType id;
    FriBidiChar character;
    std::int64_t at;
    int level;
    // The last character of a script of its own before it (0: none).
    FriBidiChar scripted;
  };
  // The most brackets the algorithm keeps open in a run: past them it
  // pairs no more.
  static constexpr std::size_t kDeepestBrackets = 63;
  struct Open {
    char16_t control;  // an isolate's as the direction it took
    bool isolate;
    // Those of the level it opened within, taken again where it closes.
    int level;
    FriBidiCharType override;
    FriBidiCharType strong;
    int lastLevel;
    // An isolate's: those open in the run around it, which go on after it,
    // and whether more were open there than the algorithm keeps.
    std::vector<Bracket> outerBrackets = {};
    bool outerFull = false;
  };

  // Each of `brackets` as one layout of the whole pairs and resolves it:
  // where the pair takes the direction against its level's, after a mark
  // of that direction (the one before it then), and in any case with a
  // mark of its direction after it, which the pair then holds.
  // Where more were open than the algorithm keeps, it pairs none after
  // them: more open brackets than it keeps, then, so that it pairs none in
  // the stretch either.
  void addBrackets(std::u16string& opening, const std::vector<Bracket>& brackets, bool full) {
    if (full) opening.append(kDeepestBrackets + 1, u'(');
    for (const Bracket& bracket : brackets) {
      if (bracket.scripted) addScript(opening, bracket.scripted);
      const bool rightToLeft = levels_[static_cast<std::size_t>(bracket.at - start_)] % 2;
      const char16_t mark = rightToLeft ? u'\u200F' : u'\u200E';
      if (rightToLeft != (bracket.level % 2 == 1)) opening += mark;
      if (bracket.character > 0xFFFF) {
        opening += static_cast<char16_t>(0xD800 + ((bracket.character - 0x10000) >> 10));
        opening += static_cast<char16_t>(0xDC00 + ((bracket.character - 0x10000) & 0x3FF));
      } else {
        opening += static_cast<char16_t>(bracket.character);
      }
      opening += mark;
    }
  }

  static bool sameScript(FriBidiChar one, FriBidiChar other) {
    return g_unichar_get_script(one) == g_unichar_get_script(other);
  }

  // The script that signs and brackets after it run in, Pango's script
  // of them in one layout of the whole: a letter of it, where the opening
  // does not run in it already, in an isolate of its own so that no level
  // changes, and not joined to what follows.
  void addScript(std::u16string& opening, FriBidiChar scripted) {
    if (!isolatesScripts_ || (scriptedInOpening_ && sameScript(scriptedInOpening_, scripted))) {
      return;
    }
    opening += u'\u2066';
    if (scripted > 0xFFFF) {
      opening += static_cast<char16_t>(0xD800 + ((scripted - 0x10000) >> 10));
      opening += static_cast<char16_t>(0xDC00 + ((scripted - 0x10000) & 0x3FF));
    } else {
      opening += static_cast<char16_t>(scripted);
    }
    opening += u"\u2069\u200C";
    scriptedInOpening_ = scripted;
  }

  // A bracket (kept by the algorithm, of no overridden direction) at the
  // current level's run: an opening one opens, a closing one closes the
  // last of its kind open and those opened after it.
  void pair(FriBidiChar character, std::int64_t at) {
    if (bracketsFull_) return;
    const FriBidiBracketType bracket = fribidi_get_bracket(character);
    if (bracket == FRIBIDI_NO_BRACKET) return;
    const FriBidiBracketType id = FRIBIDI_BRACKET_ID(bracket);
    if (FRIBIDI_IS_BRACKET_OPEN(bracket)) {
      if (brackets_.size() == kDeepestBrackets) {
        bracketsFull_ = true;
        brackets_.clear();
      } else {
        brackets_.push_back({id, character, at, level_, scripted_});
      }
      return;
    }
    const auto match = std::find_if(brackets_.rbegin(), brackets_.rend(),
                                    [id](const Bracket& open) { return open.id == id; });
    if (match != brackets_.rend()) brackets_.erase(std::prev(match.base()), brackets_.end());
  }

  // A run of another level begins: none of the brackets open pair on.
  void newRun() {
    brackets_.clear();
    bracketsFull_ = false;
  }

  static FriBidiCharType directionOf(int level) {
    return level % 2 ? FRIBIDI_TYPE_RTL : FRIBIDI_TYPE_LTR;
  }

  // The levels above `level` that a control opening right to left or
  // left to right opens: the least odd or even one.
  static int above(int level, bool rightToLeft) {
    return rightToLeft ? (level + 1) | 1 : (level + 2) & ~1;
  }

  void step() {
    const FriBidiChar character = codePointAt(units_, at_);
    if (ownScript(character)) scripted_ = character;
    const std::int64_t here = at_;
    at_ += unitsOf(character);
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    if (type == FRIBIDI_TYPE_LRE || type == FRIBIDI_TYPE_RLE || type == FRIBIDI_TYPE_LRO ||
        type == FRIBIDI_TYPE_RLO) {
      const int level = above(level_, type == FRIBIDI_TYPE_RLE || type == FRIBIDI_TYPE_RLO);
      if (level <= kDeepest && overflowIsolates_ == 0 && overflowEmbeddings_ == 0) {
        open_.push_back(
            {static_cast<char16_t>(character), false, level_, override_, strong_, lastLevel_});
        level_ = level;
        newRun();
        override_ = type == FRIBIDI_TYPE_LRO   ? FRIBIDI_TYPE_LTR
                    : type == FRIBIDI_TYPE_RLO ? FRIBIDI_TYPE_RTL
                                               : FRIBIDI_TYPE_ON;
      } else if (overflowIsolates_ == 0) {
        ++overflowEmbeddings_;
      }
    } else if (type == FRIBIDI_TYPE_PDF) {
      // The last embedding or override, those past the deepest first;
      // none opened outside an isolate open now.
      if (overflowIsolates_ > 0) return;
      if (overflowEmbeddings_ > 0) {
        --overflowEmbeddings_;
      } else if (!open_.empty() && !open_.back().isolate) {
        close();
        newRun();
      }
    } else if (type == FRIBIDI_TYPE_PDI) {
      // The last isolate, with all opened within it.
      if (overflowIsolates_ > 0) {
        --overflowIsolates_;
      } else if (validIsolates_ > 0) {
        overflowEmbeddings_ = 0;
        while (!open_.back().isolate) open_.pop_back();
        close();
        --validIsolates_;
      }
      pass(type, false);
    } else if (FRIBIDI_IS_ISOLATE(type)) {
      pass(type, true);
      if (overflowIsolates_ > 0 || overflowEmbeddings_ > 0) {
        ++overflowIsolates_;
        return;
      }
      const bool rightToLeft =
          type == FRIBIDI_TYPE_RLI || (type == FRIBIDI_TYPE_FSI && firstStrongRightToLeft(at_));
      const int level = above(level_, rightToLeft);
      if (level > kDeepest) {
        ++overflowIsolates_;
        return;
      }
      ++validIsolates_;
      open_.push_back({rightToLeft ? u'\u2067' : u'\u2066', true, level_, override_, strong_,
                       lastLevel_, std::move(brackets_), bracketsFull_});
      level_ = level;
      newRun();
      override_ = FRIBIDI_TYPE_ON;
    } else if (!FRIBIDI_IS_EXPLICIT_OR_BN(type)) {
      pass(type, true);
      if (type == FRIBIDI_TYPE_ON && override_ == FRIBIDI_TYPE_ON) pair(character, here);
    }
  }

  // A character the algorithm keeps, at the current level.
  void pass(FriBidiCharType type, bool overridden) {
    if (level_ != lastLevel_) {
      strong_ = directionOf(std::max(level_, lastLevel_));
      lastLevel_ = level_;
    }
    if (overridden && override_ != FRIBIDI_TYPE_ON) type = override_;
    if (FRIBIDI_IS_LETTER(type)) strong_ = type;
  }

  void close() {
    const Open& open = open_.back();
    level_ = open.level;
    override_ = open.override;
    if (open.isolate) {
      strong_ = open.strong;
      lastLevel_ = open.lastLevel;
      brackets_ = open.outerBrackets;
      bracketsFull_ = open.outerFull;
    }
    open_.pop_back();
  }

  // Whether a first-strong isolate whose text begins at `from` runs right
  // to left: as its first letter of a strong direction up to its end does,
  // those of isolates within it left out.
  bool firstStrongRightToLeft(std::int64_t from) const {
    int depth = 0;
    for (std::int64_t at = from; at < end_;) {
      const FriBidiChar character = codePointAt(units_, at);
      at += unitsOf(character);
      const FriBidiCharType type = fribidi_get_bidi_type(character);
      if (type == FRIBIDI_TYPE_PDI) {
        if (--depth < 0) return false;
      } else if (FRIBIDI_IS_ISOLATE(type)) {
        ++depth;
      } else if (depth == 0 && FRIBIDI_IS_LETTER(type)) {
        return FRIBIDI_IS_RTL(type);
      }
    }
    return false;
  }

  const std::u16string& units_;
  const std::vector<FriBidiLevel>& levels_;
  std::int64_t start_;
  std::int64_t at_;
  std::int64_t end_;
  std::vector<Open> open_;
  // The brackets open in the current level's run, and whether more were
  // open than the algorithm keeps.
  std::vector<Bracket> brackets_;
  bool bracketsFull_ = false;
  int level_;
  FriBidiCharType override_ = FRIBIDI_TYPE_ON;
  int overflowEmbeddings_ = 0;
  int overflowIsolates_ = 0;
  int validIsolates_ = 0;
  // The level of the last character kept, and the last strong direction
  // at it.
  int lastLevel_;
  FriBidiCharType strong_;
  // The last character of a script of its own before `at_` (none: 0).
  FriBidiChar scripted_ = 0;
  // The script the opening being made runs in, and whether it may take
  // another.
  FriBidiChar scriptedInOpening_ = 0;
  bool isolatesScripts_ = false;
};

// The size of the font a stretch's opening controls and joiner are in.
constexpr CGFloat kOpeningSize = 1.0 / 1024;
// The alpha of the colour the closing brackets after a stretch are drawn
// in: the least Pango draws in (none stands for opaque).
constexpr CGFloat kUnseenAlpha = 1.0 / 65535;

// How many characters before a line's start the shaper sees, where one
// layout breaks a line inside a run: a letter joins one among them alone.
constexpr int kShapingContext = 5;

// Whether one layout of the whole joins the letters on either side of
// `at`, between `from` and `to` (inside a word of letters that join on
// either side): marks between them are passed over, but where a line
// begins at `at` (`lineStart`), only as far back as the shaper sees.
bool joinsAcross(const std::u16string& units, std::int64_t at, std::int64_t from, std::int64_t to,
                 bool lineStart) {
  std::int64_t before = at;
  FriBidiJoiningType previous = FRIBIDI_JOINING_TYPE_U;
  for (int seen = 0; before > from && (!lineStart || seen < kShapingContext); ++seen) {
    const FriBidiChar character = codePointBefore(units, before);
    before -= unitsOf(character);
    previous = fribidi_get_joining_type(character);
    if (!FRIBIDI_IS_JOIN_SKIPPED(previous)) break;
  }
  if (!FRIBIDI_JOINS_LEFT(previous) || FRIBIDI_IS_JOIN_SKIPPED(previous)) return false;
  for (std::int64_t after = at; after < to;) {
    const FriBidiChar character = codePointAt(units, after);
    after += unitsOf(character);
    const FriBidiJoiningType next = fribidi_get_joining_type(character);
    if (!FRIBIDI_IS_JOIN_SKIPPED(next)) return FRIBIDI_JOINS_RIGHT(next);
  }
  return false;
}

// The levels the bidirectional algorithm resolves for the characters of
// `units` as one paragraph running right to left or not, as Pango
// resolves them where it lays the text out (fribidi, brackets paired by
// their types): one for each UTF-16 unit.
std::vector<FriBidiLevel> resolvedLevels(const std::u16string& units, bool rightToLeft) {
  const auto length = static_cast<std::int64_t>(units.size());
  std::vector<FriBidiCharType> types;
  std::vector<FriBidiBracketType> brackets;
  types.reserve(units.size());
  brackets.reserve(units.size());
  // Text left to right without a letter or digit of the other direction,
  // or a control, is all at the first level: the algorithm is not run.
  bool mixed = rightToLeft;
  for (std::int64_t at = 0; at < length;) {
    const FriBidiChar character = codePointAt(units, at);
    at += unitsOf(character);
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    mixed = mixed || FRIBIDI_IS_RTL(type) || FRIBIDI_IS_ARABIC(type) || FRIBIDI_IS_EXPLICIT(type) ||
            FRIBIDI_IS_ISOLATE(type) || type == FRIBIDI_TYPE_AN;
    types.push_back(type);
    brackets.push_back(type == FRIBIDI_TYPE_ON ? fribidi_get_bracket(character)
                                               : FRIBIDI_NO_BRACKET);
  }
  if (!mixed) return std::vector<FriBidiLevel>(units.size(), 0);
  std::vector<FriBidiLevel> levels(types.size());
  FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  if (!types.empty()) {
    // Its most level, which Pango reads only to reorder lines.
    (void)fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(),
                                              static_cast<FriBidiStrIndex>(types.size()),
                                              &direction, levels.data());
  }
  std::vector<FriBidiLevel> ofUnits(units.size());
  for (std::int64_t at = 0, index = 0; at < length; ++index) {
    const std::int64_t next = at + unitsOf(codePointAt(units, at));
    for (; at < next; ++at)
      ofUnits[static_cast<std::size_t>(at)] = levels[static_cast<std::size_t>(index)];
  }
  return ofUnits;
}

// What closes the bracket pairs a stretch of the paragraph from `from` to
// `to` cuts at its end: for each opening bracket in it not closed in it,
// the innermost first, a mark of the direction the pair takes in the
// whole paragraph (`levels`, from `start`), which a pair holding it
// takes, and its closing bracket. Paired as the algorithm pairs them, at
// most 63 open at once. `scoped`: each pair in the isolate or embedding
// it is opened in (a closing bracket past it pairs with none inside), and
// those the stretch leaves open closed after the pairs inside them, so
// that the pairs around them close at their own level.
std::u16string closingBrackets(const std::u16string& units, std::int64_t from, std::int64_t to,
                               const std::vector<FriBidiLevel>& levels, std::int64_t start,
                               bool scoped = false) {
  struct Opening {
    FriBidiBracketType id;
    FriBidiChar character;
    std::int64_t at;
  };
  struct Scope {
    std::vector<Opening> open;
    char16_t closer;  // the control that closes it (none: 0, the stretch's own)
  };
  constexpr std::size_t kDeepestPairs = 63;
  std::vector<Scope> scopes{{{}, 0}};
  for (std::int64_t at = from; at < to;) {
    const FriBidiChar character = codePointAt(units, at);
    const std::int64_t here = at;
    at += unitsOf(character);
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    if (scoped && type == FRIBIDI_TYPE_PDI) {
      while (scopes.size() > 1 && scopes.back().closer != u'\u2069') scopes.pop_back();
      if (scopes.size() > 1) {
        scopes.pop_back();
      } else {
        scopes.back().open.clear();
      }
      continue;
    }
    if (scoped && type == FRIBIDI_TYPE_PDF) {
      if (scopes.size() > 1 && scopes.back().closer == u'\u202C') scopes.pop_back();
      continue;
    }
    if (scoped && (FRIBIDI_IS_ISOLATE(type) || FRIBIDI_IS_EXPLICIT(type))) {
      scopes.push_back({{}, FRIBIDI_IS_ISOLATE(type) ? u'\u2069' : u'\u202C'});
      continue;
    }
    if (type != FRIBIDI_TYPE_ON) continue;
    const FriBidiBracketType bracket = fribidi_get_bracket(character);
    if (bracket == FRIBIDI_NO_BRACKET) continue;
    const FriBidiBracketType id = FRIBIDI_BRACKET_ID(bracket);
    std::vector<Opening>& open = scopes.back().open;
    if (FRIBIDI_IS_BRACKET_OPEN(bracket)) {
      if (open.size() == kDeepestPairs) break;
      open.push_back({id, character, here});
      continue;
    }
    const auto match = std::find_if(open.rbegin(), open.rend(),
                                    [id](const Opening& opening) { return opening.id == id; });
    if (match != open.rend()) open.erase(std::prev(match.base()), open.end());
  }
  std::u16string closing;
  for (auto scope = scopes.rbegin(); scope != scopes.rend(); ++scope) {
    for (auto opening = scope->open.rbegin(); opening != scope->open.rend(); ++opening) {
      closing += levels[static_cast<std::size_t>(opening->at - start)] % 2 ? u'\u200F' : u'\u200E';
      FriBidiChar closer = opening->character;
      fribidi_get_mirror_char(opening->character, &closer);
      if (closer > 0xFFFF) {
        closing += static_cast<char16_t>(0xD800 + ((closer - 0x10000) >> 10));
        closing += static_cast<char16_t>(0xDC00 + ((closer - 0x10000) & 0x3FF));
      } else {
        closing += static_cast<char16_t>(closer);
      }
    }
    if (scope->closer) closing += scope->closer;
  }
  return closing;
}

// How many of the characters of a stretch laid out as `text` in the
// paragraph's direction, `length` of them from `shift` on, take the levels
// the whole paragraph gives them (`levels`, from `first` on) before one
// does not; those the algorithm passes over (controls of embeddings and
// overrides, zero-width ones), which draw nothing, left out.
std::int64_t levelsAgree(const std::u16string& text, bool rightToLeft, std::int64_t shift,
                         std::int64_t length, const std::vector<FriBidiLevel>& levels,
                         std::int64_t first) {
  const std::vector<FriBidiLevel> own = resolvedLevels(text, rightToLeft);
  for (std::int64_t at = 0; at < length; ++at) {
    if (own[static_cast<std::size_t>(shift + at)] == levels[static_cast<std::size_t>(first + at)]) {
      continue;
    }
    const char16_t unit = text[static_cast<std::size_t>(shift + at)];
    if (unit >= 0xD800 && unit <= 0xDFFF) return at;
    const FriBidiCharType type = fribidi_get_bidi_type(unit);
    if (!FRIBIDI_IS_EXPLICIT_OR_BN(type) && !FRIBIDI_IS_ISOLATE(type)) return at;
  }
  return length;
}

}  // namespace

struct ParagraphsLayout::Shaped {
  TextLayout all;                   // every line of the piece's text
  std::optional<TextLayout> shown;  // the piece's own lines, where it shows fewer
};

struct ParagraphsLayout::Drawn {
  std::unordered_map<std::size_t, Shaped> layouts;
};

ParagraphsLayout::ParagraphsLayout(NSAttributedString text, const TextLayout::Style& style)
    : text_(std::move(text)), style_(style), drawn_(std::make_unique<Drawn>()) {
  style_.numberOfLines = 0;
  const Runs runs(text_);
  const std::u16string& units = text_.utf16();
  // Between paragraphs lies the spacing between lines that one layout of
  // the whole would put there: the first character's paragraph style's.
  CGFloat spacing = 0;
  if (const auto* paragraph =
          NSAttributedString::get<NSParagraphStyle>(runs.at(0), Key::paragraphStyle)) {
    spacing = paragraph->lineSpacing;
  }
  CGFloat y = 0;
  // Each paragraph runs as one layout of the whole text has it: as its
  // first letter of a strong direction does; one without as the paragraph
  // before it, and those before the first with one as that one does. Its
  // pieces are laid out in that direction, whatever their own letters.
  std::optional<bool> rightToLeftBefore;
  const auto runsRightToLeft = [&](std::int64_t start, std::int64_t end) {
    PangoDirection direction = firstStrongDirection(units, start, end);
    if (direction == PANGO_DIRECTION_NEUTRAL && rightToLeftBefore) return *rightToLeftBefore;
    if (direction == PANGO_DIRECTION_NEUTRAL) {
      direction = firstStrongDirection(units, end, text_.length());
    }
    rightToLeftBefore = direction == PANGO_DIRECTION_RTL;
    return *rightToLeftBefore;
  };
  TextLayout::Style inDirection = style_;
  // Whether a piece laid out as `layout` draws nothing: nothing wide, and
  // no glyph of it inked (no marks over zero-width characters).
  const auto drawsNothing = [&](const TextLayout& layout) {
    if (layout.size().width > 0) return false;
    const CGSize ink = layout.inkRect({0, 0, style_.width, layout.size().height}).size;
    return ink.width <= 0 || ink.height <= 0;
  };
  const auto add = [&](Piece piece, NSAttributedString pieceText, const TextLayout& layout) {
    // A page is as wide as its lines as a browser measures them: a line
    // that fits with the white space at its end left out lets that space
    // hang past the width, which Pango counts in the line's width.
    size_.width =
        std::max(size_.width, style_.width > 0 ? std::min(layout.size().width, style_.width)
                                               : layout.size().width);
    y += piece.height;
    piece.rightToLeft = inDirection.direction == TextLayout::Style::Direction::rightToLeft;
    pieces_.push_back(piece);
    texts_.push_back(std::move(pieceText));
  };
  // A paragraph from `start` to `end`, its break left out, laid out from
  // `y` down.
  const auto layOutParagraph = [&](std::int64_t start, std::int64_t end,
                                   const Attributes& breakAttributes) {
    ++paragraphCount_;
    const bool rightToLeft = runsRightToLeft(start, end);
    inDirection.direction = rightToLeft ? TextLayout::Style::Direction::rightToLeft
                                        : TextLayout::Style::Direction::leftToRight;
    if (end == start || style_.width <= 0 ||
        std::min(start + kStretchLength, runs.endOfRuns(start, kStretchRuns)) >= end) {
      // An empty paragraph is one line as high as the break that ends it
      // makes it: a space in that break's style.
      NSAttributedString whole =
          end > start ? runs.stretch(start, end) : NSAttributedString(" ", breakAttributes);
      const TextLayout layout(whole, inDirection);
      Piece piece{start, end - start, y, layout.size().height, 0};
      piece.blank = end > start && drawsNothing(layout);
      add(piece, std::move(whole), layout);
      return;
    }
    // Stretches laid out as the paragraph is: in its paragraph style and,
    // above, its direction.
    const auto* own =
        NSAttributedString::get<NSParagraphStyle>(runs.at(start), Key::paragraphStyle);
    const auto inOwnStyle = [own](NSAttributedString stretch) {
      const auto* first =
          NSAttributedString::get<NSParagraphStyle>(stretch.attributes(0), Key::paragraphStyle);
      if (first == own || (first && own && *first == *own)) return stretch;
      NSMutableAttributedString restyled(stretch);
      if (own) {
        restyled.addAttribute(Key::paragraphStyle, *own, NSRange{0, restyled.length()});
      } else {
        restyled.removeAttribute(Key::paragraphStyle, NSRange{0, restyled.length()});
      }
      return NSAttributedString(restyled);
    };
    const CGFloat lineSpacing = own ? own->lineSpacing : 0;
    const bool justified = own && own->alignment == NSTextAlignment::justified;
    // A stretch laid out from inside the paragraph begins as the text there
    // runs: the bidirectional controls open at its start open it, then a
    // mark of the direction its first digits and signs take from the
    // letters before them, and a joiner stands for the letter before it
    // where one layout joins the two (a word longer than a line, of
    // letters that join on either side). None draws anything; the piece's
    // offsets leave them out.
    // The levels one layout of the whole paragraph gives its characters,
    // resolved once: a stretch's mark of direction is the one with which
    // its characters take them furthest, and a stretch that cuts bracket
    // pairs at its end closes them where that brings them further (each
    // pair with a mark of the direction it takes, so that it takes it in
    // the stretch too), in a font smaller than any, drawn in no colour.
    const std::vector<FriBidiLevel> levels = resolvedLevels(
        units.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)),
        rightToLeft);
    OpenControls controls(units, start, end, rightToLeft, levels);
    const auto inContext = [&](std::int64_t from, std::int64_t to) {
      auto [opening, mark] = controls.at(from, to);
      std::u16string before = std::move(opening);
      const std::u16string closers =
          to < end ? closingBrackets(units, from, to, levels, start) : std::u16string();
      // Those, and the isolates and embeddings it leaves open, each closed
      // after the brackets inside it: computed where asked for.
      std::optional<std::u16string> scopedClosers;
      // What the stretch is closed with, in its order: the brackets it
      // leaves open (1; 2: with the isolates and embeddings around them),
      // then a mark of the direction after it (none: 0).
      struct Closing {
        int brackets = 0;
        char16_t mark = 0;
      };
      const auto closed = [&](const Closing& closing) {
        std::u16string after = closing.brackets == 1   ? closers
                               : closing.brackets == 2 ? *scopedClosers
                                                       : std::u16string();
        if (closing.mark) after += closing.mark;
        return after;
      };
      const auto agreeingAfter = [&](const std::u16string& opened, char16_t withMark,
                                     const Closing& closing) {
        std::u16string laidOut = opened;
        if (withMark) laidOut += withMark;
        const auto shift = static_cast<std::int64_t>(laidOut.size());
        laidOut.append(units, static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
        laidOut += closed(closing);
        return levelsAgree(laidOut, rightToLeft, shift, to - from, levels, from - start);
      };
      const auto agreeing = [&](char16_t withMark, const Closing& closing) {
        return agreeingAfter(before, withMark, closing);
      };
      // The mark first, then how it is closed: the mark bears on its first
      // characters, the closing on its last.
      char16_t chosen = mark;
      Closing closing;
      std::int64_t furthest = agreeing(mark, closing);
      if (furthest < to - from) {
        std::u16string every;
        if (controls.pastDeepest()) every = controls.at(from, to, true).first;
        for (const bool everyOpen : {false, true}) {
          if (everyOpen && every.empty()) break;
          for (const char16_t other : {mark, char16_t{0}, u'\u200E', u'\u200F', u'\u061C'}) {
            if (!everyOpen && other == mark) continue;
            if (const std::int64_t agree =
                    agreeingAfter(everyOpen ? every : before, other, closing);
                agree > furthest) {
              furthest = agree;
              chosen = other;
              if (everyOpen) before = every;
            }
          }
        }
      }
      for (const int brackets : {0, 1, 2}) {
        if (to == end || furthest == to - from) break;
        if (brackets == 2) {
          scopedClosers = closingBrackets(units, from, to, levels, start, true);
          if (*scopedClosers == closers) break;
        } else if (brackets == 1 && closers.empty()) {
          continue;
        }
        for (const char16_t after : {char16_t{0}, u'\u200E', u'\u200F'}) {
          if (furthest == to - from) break;
          if (!brackets && !after) continue;
          if (const std::int64_t agree = agreeing(chosen, {brackets, after}); agree > furthest) {
            furthest = agree;
            closing = {brackets, after};
          }
        }
      }
      if (chosen) before += chosen;
      if (from > start && joinsAcross(units, from, start, end, true)) before += u'\u200D';
      NSMutableAttributedString text;
      if (!before.empty()) {
        // In a font smaller than any: they stand in a run of their own where
        // the letters after them are of another level, or drawn in a font
        // of their own, and the line stays as high as the letters make it.
        Attributes opening = runs.at(from);
        opening[Key::font] = UIFont::systemFont(kOpeningSize);
        opening[Key::foregroundColor] = UIColor(0, 0, 0, kUnseenAlpha);
        text.append(NSAttributedString(utf8FromUTF16(before), opening));
      }
      text.append(runs.stretch(from, to));
      // And a joiner stands for the letter after it where the two join:
      // the last before it keeps its form, and so its width.
      if (to < end && joinsAcross(units, to, from, end, false)) {
        Attributes closing = runs.at(to - 1);
        closing[Key::font] = UIFont::systemFont(kOpeningSize);
        text.append(NSAttributedString("\u200D", closing));
      }
      if (const std::u16string after = closed(closing); !after.empty()) {
        Attributes unseen = runs.at(to - 1);
        unseen[Key::font] = UIFont::systemFont(kOpeningSize);
        unseen[Key::foregroundColor] = UIColor(0, 0, 0, kUnseenAlpha);
        text.append(NSAttributedString(utf8FromUTF16(after), unseen));
      }
      return std::pair{inOwnStyle(NSAttributedString(text)),
                       static_cast<std::int64_t>(before.size())};
    };
    const CGFloat top = y;
    std::int64_t from = start;
    // How many stretches' characters and runs the next is laid out from,
    // up to a grown stretch's.
    std::int64_t scale = 1;
    const auto grownFully = [](std::int64_t times) {
      return times * kStretchLength >= kGrownLength && times * kStretchRuns >= kGrownRuns;
    };
    // The one-line stretch from `from` the last one grew from, and how wide
    // it was; and where a line ends at the stretch laid out, which grew to
    // no more width.
    struct Ungrown {
      std::int64_t from;
      std::int64_t scale;
      CGFloat width;
    };
    std::optional<Ungrown> ungrown;
    std::int64_t endsUngrown = -1;
    for (;;) {
      // A character in two units stays whole.
      const std::int64_t to = std::min(
          end, outsidePair(units, std::min(from + std::min(scale * kStretchLength, kGrownLength),
                                           runs.endOfRuns(
                                               from, std::min(scale * kStretchRuns, kGrownRuns)))));
      auto [stretch, shift] = inContext(from, to);
      const TextLayout layout(stretch, inDirection);
      // Below a line before it, a point in the spacing above finds it.
      const CGFloat hitAbove = y > top ? lineSpacing / 2 : 0;
      if (to == end) {
        Piece piece{from, to - from, y, layout.size().height, 0, hitAbove, shift};
        piece.blank = drawsNothing(layout);
        add(piece, std::move(stretch), layout);
        return;
      }
      // The lines before the last are the paragraph's own (each held as
      // much as fit, and more followed it); the last, perhaps cut short,
      // begins the next stretch. Beside its start, a point finds it. It
      // lies below the lines before it and the spacing between lines; where
      // a line height multiple spaces lines by their baselines instead,
      // where a caret before its first character stands (the top of that
      // character's font, which may be lower than the line's).
      if (layout.lineCount() > 1) {
        const CGPoint beside{rightToLeft ? style_.width + kFarBeside : -kFarBeside,
                             layout.size().height - 0.5};
        const auto caret = layout.caretOffset(beside, style_.width);
        const std::optional<std::int64_t> next =
            caret ? std::optional<std::int64_t>(*caret - shift) : std::nullopt;
        const int before = layout.lineCount() - 1;
        std::optional<CGFloat> lineTop;
        if (next && (!own || own->lineHeightMultiple <= 0)) {
          lineTop = layout.heightWithNumberOfLines(before) + lineSpacing;
        } else if (const auto rect =
                       caret ? layout.caretRect(*caret, style_.width) : std::nullopt) {
          lineTop = rect->minY();
        }
        if (next && *next > 0 && *next < to - from && lineTop && *lineTop > 0) {
          if (scale > 1 && !justified) {
            // A grown stretch is shaped where it is drawn from its own lines
            // alone: the rest of it, laid out again for the next piece, would
            // cost a draw as much again. Not where lines are justified: the
            // last line of text of its own is left unjustified.
            auto [lines, linesShift] = inContext(from, from + *next);
            add({from, *next, y, *lineTop, 0, hitAbove, linesShift}, std::move(lines), layout);
          } else {
            add({from, *next, y, *lineTop, before, hitAbove, shift}, std::move(stretch), layout);
          }
          from += *next;
          // A grown stretch that held lines to spare: the next from less.
          if (before > 1 && scale > 1) scale /= 2;
          continue;
        }
      }
      // All on one line, which may go on past the stretch. The character
      // the stretch ends in, and where it ends.
      const auto ends = characterEnds(units, from, to);
      const std::int64_t last = from + (ends.size() > 1 ? ends[ends.size() - 2] : 0);
      const std::int64_t character = characterEnd(units, last, to, end);
      if (layout.size().width <= 0) {
        // Nothing wide (zero-width characters, marks of direction), which
        // no line ends within however far it goes: not grown, it is the
        // start of the line that follows it, drawing nothing and as high
        // as nothing, and the rest of the line is laid out after it.
        const std::int64_t cut = character == to || last == from ? character : last;
        Piece piece{from, cut - from, y, 0, 0, hitAbove, shift};
        piece.blank = drawsNothing(layout);
        add(piece, std::move(stretch), layout);
        if (cut == end) return;
        from = cut;
        continue;
      }
      // It grows, unless it ends in a character longer than a stretch,
      // which no break can cut. Then the line ends with that character:
      // drawn up to where the stretch ends, the rest of it (marks over its
      // letter, emoji past the line's end) left undrawn. A stretch grown as
      // far as it may ends at a character's end: before the character it
      // cuts. What follows begins the next line, spaced from it as lines
      // are.
      const bool uncut =
          character - last > kStretchLength || runs.runsHolding(last, character) > kStretchRuns;
      const bool grows = !uncut && endsUngrown != from;
      if (grows && ungrown && ungrown->from == from && layout.size().width <= ungrown->width) {
        // Grown, it is no wider: what it grew by is nothing wide (marks of
        // direction, zero-width characters after a letter), and no more of
        // it would bring a line's end. The line ends where the stretch it
        // grew from does.
        scale = ungrown->scale;
        endsUngrown = from;
        continue;
      }
      if (grows && !grownFully(scale)) {
        // At once as far as the view's width says a line could end within
        // it: as many times as the line is narrower than the view.
        const CGFloat wide = layout.size().width;
        ungrown = Ungrown{from, scale, wide};
        const std::int64_t grown = scale;
        scale *= 2;
        while (!grownFully(scale) && wide * static_cast<CGFloat>(scale / grown) < style_.width) {
          scale *= 2;
        }
        continue;
      }
      // The line ends here, and the stretch after it is laid out from one
      // stretch again: however little its width, a line is not grown past
      // the most a grown stretch holds, nor past where growing it widened
      // it.
      scale = 1;
      if (uncut || character == to || last == from) {
        const CGFloat height = layout.size().height + (character < end ? lineSpacing : 0);
        add({from, character - from, y, height, 0, hitAbove, shift}, std::move(stretch), layout);
        if (character == end) return;
        from = character;
        continue;
      }
      auto [line, lineShift] = inContext(from, last);
      const TextLayout laidOut(line, inDirection);
      add({from, last - from, y, laidOut.size().height + lineSpacing, 0, hitAbove, lineShift},
          std::move(line), laidOut);
      from = last;
    }
  };

  std::int64_t start = 0;
  for (std::int64_t at = 0; at < text_.length(); ++at) {
    if (!endsParagraph(units[static_cast<std::size_t>(at)])) continue;
    if (paragraphCount_ > 0) y += spacing;
    layOutParagraph(start, at, runs.at(at));
    if (units[static_cast<std::size_t>(at)] == u'\r' && at + 1 < text_.length() &&
        units[static_cast<std::size_t>(at) + 1] == u'\n') {
      ++at;
    }
    start = at + 1;
  }
  if (paragraphCount_ > 0) y += spacing;
  layOutParagraph(start, text_.length(), runs.at(text_.length() - 1));
  size_.height = y;
}

ParagraphsLayout::~ParagraphsLayout() = default;
ParagraphsLayout::ParagraphsLayout(ParagraphsLayout&&) noexcept = default;
ParagraphsLayout& ParagraphsLayout::operator=(ParagraphsLayout&&) noexcept = default;

std::int64_t ParagraphsLayout::longestPiece() const {
  std::int64_t longest = 0;
  for (const NSAttributedString& text : texts_) longest = std::max(longest, text.length());
  return longest;
}

std::pair<std::size_t, std::size_t> ParagraphsLayout::piecesBetween(CGFloat top,
                                                                    CGFloat bottom) const {
  const auto first =
      std::partition_point(pieces_.begin(), pieces_.end(),
                           [top](const Piece& piece) { return piece.y + piece.height <= top; });
  const auto last = std::partition_point(first, pieces_.end(),
                                         [bottom](const Piece& piece) { return piece.y < bottom; });
  return {static_cast<std::size_t>(first - pieces_.begin()),
          static_cast<std::size_t>(last - pieces_.begin())};
}

const ParagraphsLayout::Shaped& ParagraphsLayout::laidOut(std::size_t index) const {
  auto& layouts = drawn_->layouts;
  if (const auto kept = layouts.find(index); kept != layouts.end()) return kept->second;
  TextLayout::Style style = style_;
  style.direction = pieces_[index].rightToLeft ? TextLayout::Style::Direction::rightToLeft
                                               : TextLayout::Style::Direction::leftToRight;
  Shaped shaped{TextLayout(texts_[index], style), std::nullopt};
  if (pieces_[index].lines > 0) shaped.shown = shaped.all.withNumberOfLines(pieces_[index].lines);
  return layouts.emplace(index, std::move(shaped)).first->second;
}

std::vector<std::size_t> ParagraphsLayout::piecesDrawnIn(const CGRect& visible) const {
  const auto [first, last] = piecesBetween(visible.minY(), visible.maxY());
  std::vector<std::size_t> drawn;
  for (std::size_t index = first; index < last; ++index) {
    if (!pieces_[index].blank) drawn.push_back(index);
  }
  return drawn;
}

void ParagraphsLayout::draw(CGContext& context, CGPoint origin, const CGRect& visible) const {
  const auto [first, last] = piecesBetween(visible.minY(), visible.maxY());
  for (const std::size_t index : piecesDrawnIn(visible)) {
    const Piece& piece = pieces_[index];
    const Shaped& shaped = laidOut(index);
    (shaped.shown ? *shaped.shown : shaped.all)
        .draw(context, {origin.x, origin.y + piece.y, style_.width, piece.height});
  }
  auto& layouts = drawn_->layouts;
  if (layouts.size() > kKeptPieces + (last - first)) {
    std::erase_if(layouts, [first = first, last = last](const auto& kept) {
      return kept.first < first || kept.first >= last;
    });
  }
}

std::optional<std::int64_t> ParagraphsLayout::characterIndex(CGPoint point) const {
  std::size_t index = piecesBetween(point.y, point.y).first;
  if (index + 1 < pieces_.size() && point.y >= pieces_[index + 1].y - pieces_[index + 1].hitAbove) {
    ++index;
  }
  if (index >= pieces_.size()) return std::nullopt;
  const Piece& piece = pieces_[index];
  if (point.y < piece.y - piece.hitAbove || piece.length == 0) return std::nullopt;
  // The lines of the piece's text answer as the paragraph's would; in the
  // spacing below the last of them (a piece laid out from its own lines),
  // that line does.
  const TextLayout& lines = laidOut(index).all;
  const CGFloat below = std::max<CGFloat>(0, lines.size().height - 0.5);
  const auto found = lines.characterIndex(
      {point.x, std::clamp<CGFloat>(point.y - piece.y, 0, below)}, style_.width);
  if (!found) return std::nullopt;
  // The controls and joiners its text opens with stand before its first
  // character.
  return piece.start + std::clamp<std::int64_t>(*found - piece.shift, 0, piece.length);
}
