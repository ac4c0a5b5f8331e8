/*
 * Keeps named vector symbols in a map shared by the whole process: the built-in ones come from a
 * static table, and callers can add or replace others. The first look-up or addition builds the
 * map, turning each table row into a drawer that owns a copy of the row's marks. When a drawer is
 * called, it turns each mark's outline into a bezier path and fills, strokes or cuts it in the
 * context it is given. Marks are painted in table order, which matters because a cut removes only
 * what earlier marks have drawn. One mutex guards the map, and no drawer is called while it is
 * held.
 */
#include "Platform/UI/Render/SystemSymbols.h"

#include <cairo.h>

#include <array>
#include <map>
#include <mutex>
#include <numbers>
#include <vector>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/UIBezierPath.h"

namespace {

// One step of a symbol's outline, in the symbol's points:
//   move, line       x y
//   curve            x y, first control x y, second control x y
//   rect, oval       x y width height
//   roundedRect      x y width height radius
//   arc              centre x y, radius, start and end angle in half turns
//                    (clockwise)
//   close            -
struct SystemSymbolStep {
  enum class Kind { move, line, curve, close, rect, roundedRect, oval, arc };
  Kind kind;
  // Six is what a curve needs, the most of the kinds. Values a row leaves out are zero, so
  // {K::move, {2, 1.5}} has four trailing zeros that nothing reads.
  std::array<CGFloat, 6> values{};
};

// How a mark is painted, always in the symbol's colour: filled, filled with
// the even-odd rule (overlapping outlines leave holes), stroked, or stroked
// or filled as a cut through what the symbol has drawn so far.
enum class SystemSymbolPaint { fill, fillEvenOdd, stroke, cutStroke, cutFill };

// An aggregate that the table fills by position, so reordering these fields would change the
// meaning of its rows.
struct SystemSymbolMark {
  SystemSymbolPaint paint;
  // In the symbol's points, like the outline. Fills do not read it, and the table gives them 0.
  CGFloat lineWidth;  // for strokes
  // The whole outline is painted in one go. Holes cut by the even-odd rule must therefore be in
  // the same mark as the shape around them, as the text lines of "doc.text.fill" are.
  std::vector<SystemSymbolStep> outline;
};

struct SystemSymbolDescription {
  std::string name;
  // The box the coordinates are laid out in, with y growing downwards. Strokes reach half their
  // width beyond their points: a 2.2 wide line ending at x 1.5 starts at about 0.4 with room for
  // the cap or corner.
  CGSize size;
  // In painting order: "envelope.fill" fills its body first, then cuts the flap's line out of it.
  std::vector<SystemSymbolMark> marks;
};

// The system symbols the app shows, as simple vector outlines.
const std::vector<SystemSymbolDescription>& systemSymbolTable() {
  using K = SystemSymbolStep::Kind;
  using P = SystemSymbolPaint;
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<SystemSymbolDescription> table = {
      {"chevron.forward",
       {10, 17},
       {{P::stroke, 2.2, {{K::move, {2, 1.5}}, {K::line, {8.5, 8.5}}, {K::line, {2, 15.5}}}}}},
      {"chevron.backward",
       {10, 17},
       {{P::stroke, 2.2, {{K::move, {8, 1.5}}, {K::line, {1.5, 8.5}}, {K::line, {8, 15.5}}}}}},
      {"chevron.down",
       {17, 10},
       {{P::stroke, 2.2, {{K::move, {1.5, 2}}, {K::line, {8.5, 8.5}}, {K::line, {15.5, 2}}}}}},
      {"chevron.up",
       {17, 10},
       {{P::stroke, 2.2, {{K::move, {1.5, 8}}, {K::line, {8.5, 1.5}}, {K::line, {15.5, 8}}}}}},
      {"xmark",
       {15, 15},
       {{P::stroke, 2.2, {{K::move, {1.5, 1.5}}, {K::line, {13.5, 13.5}}}},
        {P::stroke, 2.2, {{K::move, {13.5, 1.5}}, {K::line, {1.5, 13.5}}}}}},
      {"checkmark",
       {17, 16},
       {{P::stroke, 2.2, {{K::move, {1.5, 8.5}}, {K::line, {6.5, 14}}, {K::line, {15.5, 1.5}}}}}},
      {"plus",
       {16, 16},
       {{P::stroke, 2.2, {{K::move, {8, 1}}, {K::line, {8, 15}}}},
        {P::stroke, 2.2, {{K::move, {1, 8}}, {K::line, {15, 8}}}}}},
      {"minus", {16, 4}, {{P::stroke, 2.2, {{K::move, {1, 2}}, {K::line, {15, 2}}}}}},
      {"ellipsis",
       {19, 5},
       {{P::fill, 0, {{K::oval, {0.3, 0.3, 4.4, 4.4}}}},
        {P::fill, 0, {{K::oval, {7.3, 0.3, 4.4, 4.4}}}},
        {P::fill, 0, {{K::oval, {14.3, 0.3, 4.4, 4.4}}}}}},
      {"magnifyingglass",
       {17, 17},
       {{P::stroke, 2, {{K::oval, {1.5, 1.5, 10.5, 10.5}}}},
        {P::stroke, 2.4, {{K::move, {10.5, 10.5}}, {K::line, {15.5, 15.5}}}}}},
      {"arrowtriangle.down",
       {14, 12},
       {{P::stroke,
         1.6,
         {{K::move, {1.5, 1.5}}, {K::line, {12.5, 1.5}}, {K::line, {7, 10.5}}, {K::close}}}}},
      {"arrowtriangle.up",
       {14, 12},
       {{P::stroke,
         1.6,
         {{K::move, {1.5, 10.5}}, {K::line, {12.5, 10.5}}, {K::line, {7, 1.5}}, {K::close}}}}},
      {"arrowtriangle.down.fill",
       {14, 12},
       {{P::fill, 0, {{K::move, {1, 1}}, {K::line, {13, 1}}, {K::line, {7, 11}}, {K::close}}}}},
      {"arrowtriangle.up.fill",
       {14, 12},
       {{P::fill, 0, {{K::move, {1, 11}}, {K::line, {13, 11}}, {K::line, {7, 1}}, {K::close}}}}},
      {"envelope.fill",
       {21, 16},
       {{P::fill, 0, {{K::roundedRect, {0, 0, 21, 16, 2.5}}}},
        {P::cutStroke, 1.6, {{K::move, {2, 2.5}}, {K::line, {10.5, 9.5}}, {K::line, {19, 2.5}}}}}},
      {"phone.fill",
       {17, 17},
       {{P::fill,
         0,
         {{K::move, {3, 0.5}},
          {K::line, {6.5, 4.5}},
          {K::line, {5, 7}},
          {K::curve, {10, 12, 6.5, 9.5, 7.5, 10.5}},
          {K::line, {12.5, 10.5}},
          {K::line, {16.5, 14}},
          {K::line, {14, 16.5}},
          {K::curve, {0.5, 3, 7, 16.5, 0.5, 10}},
          {K::close}}}}},
      {"lock.fill",
       {14, 19},
       {{P::fill, 0, {{K::roundedRect, {0, 8, 14, 11, 2}}}},
        {P::stroke,
         2,
         {{K::arc, {7, 6, 4.5, 1, 2}},
          {K::line, {11.5, 8.5}},
          {K::move, {2.5, 8.5}},
          {K::line, {2.5, 6}}}}}},
      {"building",
       {16, 20},
       {{P::stroke, 1.8, {{K::rect, {1, 1, 14, 18}}}},
        {P::fill,
         0,
         {{K::rect, {4, 4, 3, 2.2}},
          {K::rect, {9, 4, 3, 2.2}},
          {K::rect, {4, 8, 3, 2.2}},
          {K::rect, {9, 8, 3, 2.2}},
          {K::rect, {4, 12, 3, 2.2}},
          {K::rect, {9, 12, 3, 2.2}},
          {K::rect, {6.5, 15, 3, 4}}}}}},
      {"person",
       {17, 17},
       {{P::stroke, 1.6, {{K::oval, {5, 1, 7, 7}}}},
        {P::stroke, 1.6, {{K::arc, {8.5, 17, 7.5, 1, 2}}}}}},
      {"person.fill",
       {17, 17},
       {{P::fill, 0, {{K::oval, {4.5, 0.5, 8, 8}}}},
        {P::fill, 0, {{K::arc, {8.5, 17, 8, 1, 2}}, {K::close}}}}},
      {"calendar",
       {19, 18},
       {{P::stroke, 1.6, {{K::roundedRect, {1, 2, 17, 15, 2.5}}}},
        {P::fill,
         0,
         {{K::rect, {1, 2, 17, 4}},
          {K::rect, {4.5, 8.5, 2, 2}},
          {K::rect, {8.5, 8.5, 2, 2}},
          {K::rect, {12.5, 8.5, 2, 2}},
          {K::rect, {4.5, 12.5, 2, 2}},
          {K::rect, {8.5, 12.5, 2, 2}},
          {K::rect, {12.5, 12.5, 2, 2}}}}}},
      {"calendar.badge.plus",
       {21, 19},
       {{P::stroke, 1.6, {{K::roundedRect, {1, 3, 16, 15, 2.5}}}},
        {P::fill, 0, {{K::rect, {1, 3, 16, 4}}}},
        {P::stroke, 1.8, {{K::move, {16.5, 0.5}}, {K::line, {16.5, 8.5}}}},
        {P::stroke, 1.8, {{K::move, {12.5, 4.5}}, {K::line, {20.5, 4.5}}}}}},
      {"doc.text.fill",
       {15, 19},
       {{P::fillEvenOdd,
         0,
         {{K::move, {0, 0}},
          {K::line, {10, 0}},
          {K::line, {15, 5}},
          {K::line, {15, 19}},
          {K::line, {0, 19}},
          {K::close},
          {K::rect, {3, 8, 9, 1.4}},
          {K::rect, {3, 11, 9, 1.4}},
          {K::rect, {3, 14, 9, 1.4}}}}}},
      {"folder.fill",
       {21, 17},
       {{P::fill,
         0,
         {{K::move, {0, 2}},
          {K::line, {7, 2}},
          {K::line, {9, 4}},
          {K::line, {21, 4}},
          {K::line, {21, 17}},
          {K::line, {0, 17}},
          {K::close}}}}},
      {"note.text.badge.plus",
       {21, 19},
       {{P::stroke, 1.6, {{K::roundedRect, {1, 3, 15, 15, 2}}}},
        {P::fill, 0, {{K::rect, {4, 8, 9, 1.4}}, {K::rect, {4, 11.5, 9, 1.4}}}},
        {P::stroke, 1.8, {{K::move, {16.5, 0.5}}, {K::line, {16.5, 8.5}}}},
        {P::stroke, 1.8, {{K::move, {12.5, 4.5}}, {K::line, {20.5, 4.5}}}}}},
      {"tray.full.fill",
       {20, 17},
       {{P::fill, 0, {{K::roundedRect, {0, 7, 20, 10, 2}}}},
        {P::fill, 0, {{K::rect, {3, 0.5, 14, 1.6}}, {K::rect, {3, 3.5, 14, 1.6}}}}}},
      {"headphones",
       {18, 17},
       {{P::stroke, 1.8, {{K::arc, {9, 9.5, 7.6, 1, 2}}}},
        {P::fill, 0, {{K::roundedRect, {0.5, 9, 4.5, 8, 1.5}}}},
        {P::fill, 0, {{K::roundedRect, {13, 9, 4.5, 8, 1.5}}}}}},
      {"heart.text.square.fill",
       {18, 18},
       {{P::fillEvenOdd,
         0,
         {{K::roundedRect, {0, 0, 18, 18, 3.5}},
          {K::move, {9, 10.5}},
          {K::curve, {4, 5, 6, 8.5, 4, 7}},
          {K::curve, {9, 4.5, 4, 2.5, 8, 2.5}},
          {K::curve, {14, 5, 10, 2.5, 14, 2.5}},
          {K::curve, {9, 10.5, 14, 7, 12, 8.5}},
          {K::close},
          {K::rect, {4, 13, 10, 1.5}}}}}},
      {"xmark.circle.fill",
       {18, 18},
       {{P::fill, 0, {{K::oval, {0, 0, 18, 18}}}},
        {P::cutStroke, 1.6, {{K::move, {5.818, 5.818}}, {K::line, {12.182, 12.182}}}},
        {P::cutStroke, 1.6, {{K::move, {12.182, 5.818}}, {K::line, {5.818, 12.182}}}}}},
      {"checkmark.circle.fill",
       {18, 18},
       {{P::fill, 0, {{K::oval, {0, 0, 18, 18}}}},
        {P::cutStroke, 1.8, {{K::move, {5, 9.5}}, {K::line, {8, 12.5}}, {K::line, {13.5, 6}}}}}},
      {"exclamationmark.circle.fill",
       {18, 18},
       {{P::fillEvenOdd,
         0,
         {{K::oval, {0, 0, 18, 18}},
          {K::roundedRect, {8.1, 3.5, 1.8, 7.5, 0.9}},
          {K::oval, {8, 12.3, 2, 2}}}}}},
      {"questionmark.circle.fill",
       {18, 18},
       {{P::fill, 0, {{K::oval, {0, 0, 18, 18}}}},
        {P::cutStroke, 1.8, {{K::arc, {9, 6.8, 2.8, 1, 2.4}}, {K::line, {9, 10.8}}}},
        {P::cutFill, 0, {{K::oval, {8, 12.5, 2, 2}}}}}},
  };
  return table;
}

// Replays the steps in order into a single path. Lines, curves and closes continue from where the
// step before ended, so steps cannot be reordered freely.
UIBezierPath systemSymbolPath(const std::vector<SystemSymbolStep>& outline) {
  UIBezierPath path;
  for (const SystemSymbolStep& step : outline) {
    const auto& v = step.values;
    // There is no default case: a new kind needs a case here, or its steps add nothing to the
    // path.
    switch (step.kind) {
      case SystemSymbolStep::Kind::move:
        path.move({v[0], v[1]});
        break;
      case SystemSymbolStep::Kind::line:
        path.addLine({v[0], v[1]});
        break;
      case SystemSymbolStep::Kind::curve:
        // The end point comes first, then the controls: {10, 12, 6.5, 9.5, 7.5, 10.5} ends at (10,
        // 12), pulled by (6.5, 9.5) and (7.5, 10.5).
        path.addCurve({v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]});
        break;
      case SystemSymbolStep::Kind::close:
        path.close();
        break;
      case SystemSymbolStep::Kind::rect:
        path.append(UIBezierPath::rect({v[0], v[1], v[2], v[3]}));
        break;
      case SystemSymbolStep::Kind::roundedRect:
        path.append(UIBezierPath::roundedRect({v[0], v[1], v[2], v[3]}, v[4]));
        break;
      case SystemSymbolStep::Kind::oval:
        path.append(UIBezierPath::ovalIn({v[0], v[1], v[2], v[3]}));
        break;
      case SystemSymbolStep::Kind::arc:
        // Half turns become radians here. The arc {7, 6, 4.5, 1, 2} of "lock.fill" runs from pi to
        // 2 pi: from (2.5, 6) over the top at (7, 1.5) to (11.5, 6), where the next line carries
        // on down to (11.5, 8.5).
        path.addArc({v[0], v[1]}, v[2], std::numbers::pi * v[3], std::numbers::pi * v[4], true);
        break;
    }
  }
  return path;
}

// Paints one mark in the context's fill colour. Symbols are drawn into a
// group of their own, so a cut (DEST_OUT, fully opaque) only affects the
// symbol.
void drawSystemSymbolMark(CGContext& c, const SystemSymbolMark& mark) {
  const bool cut =
      mark.paint == SystemSymbolPaint::cutStroke || mark.paint == SystemSymbolPaint::cutFill;
  // The colour, operator and line width set below must end with this mark. Otherwise a mark after
  // a cut would cut as well, and in white instead of the symbol's colour.
  c.saveGState();
  if (cut) {
    // DEST_OUT looks only at the source's alpha, leaving the drawing times (1 - alpha). White
    // serves for its alpha of 1: cutting with a half transparent symbol colour would leave half of
    // the drawing behind.
    c.setFillColor(UIColor::white());
    cairo_set_operator(c.cairo(), CAIRO_OPERATOR_DEST_OUT);
  }
  c.beginPath();
  c.addPath(systemSymbolPath(mark.outline));
  switch (mark.paint) {
    case SystemSymbolPaint::fill:
    case SystemSymbolPaint::cutFill:
      c.fillPath(false);
      break;
    case SystemSymbolPaint::fillEvenOdd:
      // A point inside the bar of "exclamationmark.circle.fill" lies within two outlines, the
      // circle and the bar. Two is even, so it stays unpainted.
      c.fillPath(true);
      break;
    case SystemSymbolPaint::stroke:
    case SystemSymbolPaint::cutStroke:
      // Strokes take the fill colour, which for a cut is the white set above, so this has to come
      // after it.
      c.setStrokeColor(c.fillColor());
      c.setLineWidth(mark.lineWidth);
      c.strokePath();
      break;
  }
  c.restoreGState();
}

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const UIImage::Symbol>> symbols;

  // Takes no lock itself: the caller holds the mutex, except the constructor, which runs before
  // any other thread can reach the registry.
  void add(const std::string& name, CGSize size, UIImage::SymbolDrawer drawer) {
    // A name already present gets the new symbol. The old one lives on for whoever still holds its
    // pointer.
    symbols[name] =
        std::make_shared<UIImage::Symbol>(UIImage::Symbol{name, size, std::move(drawer)});
  }

  Registry() {
    for (const SystemSymbolDescription& symbol : systemSymbolTable()) {
      // The marks are copied into the drawer. The size passed in is ignored: drawing is in the
      // symbol's own points, so any scaling has to be in the context already.
      add(symbol.name, symbol.size, [marks = symbol.marks](CGContext& c, CGSize) {
        for (const SystemSymbolMark& mark : marks) drawSystemSymbolMark(c, mark);
      });
    }
  }
};

Registry& registry() {
  // Made on first use, with the built-in symbols in place before any caller gets the reference.
  // Threads arriving meanwhile wait for it.
  static Registry instance;
  return instance;
}

}  // namespace

namespace SystemSymbols {

// Gives null for an unknown name. Names match exactly.
std::shared_ptr<const UIImage::Symbol> find(const std::string& name) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  const auto it = r.symbols.find(name);
  // The pointer is copied before the lock is released, so the symbol outlasts a later replacement
  // under the same name.
  return it == r.symbols.end() ? nullptr : it->second;
}

// Also replaces built-in symbols: even when this is the first call, registry() has put them in
// before the new one is stored.
void add(const std::string& name, CGSize size, UIImage::SymbolDrawer drawer) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.add(name, size, std::move(drawer));
}

}  // namespace SystemSymbols
