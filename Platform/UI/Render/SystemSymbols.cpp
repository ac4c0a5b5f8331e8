#include "Platform/UI/Render/SystemSymbols.h"

#include <cairo.h>

#include <functional>
#include <map>
#include <mutex>
#include <numbers>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/UIBezierPath.h"

namespace {

constexpr CGFloat kPi = std::numbers::pi;

// Strokes a polyline with round ends in the fill colour.
void strokeLine(CGContext& c, std::initializer_list<CGPoint> points, CGFloat width) {
  c.saveGState();
  c.setStrokeColor(c.fillColor());
  c.setLineWidth(width);
  c.beginPath();
  bool first = true;
  for (CGPoint p : points) {
    if (first)
      c.move(p);
    else
      c.addLine(p);
    first = false;
  }
  c.strokePath();
  c.restoreGState();
}

void fillPath(CGContext& c, const UIBezierPath& path, bool evenOdd = false) {
  c.beginPath();
  c.addPath(path);
  c.fillPath(evenOdd);
}

void strokePath(CGContext& c, const UIBezierPath& path, CGFloat width) {
  c.saveGState();
  c.setStrokeColor(c.fillColor());
  c.setLineWidth(width);
  c.beginPath();
  c.addPath(path);
  c.strokePath();
  c.restoreGState();
}

// A circle of the symbol's size with a mark cut out of it. Symbols are drawn
// into a group of their own, so cutting (DEST_OUT) only affects the symbol.
void circleWithMark(CGContext& c, CGSize s, const std::function<void(UIBezierPath&)>& mark) {
  UIBezierPath path = UIBezierPath::ovalIn({0, 0, s.width, s.height});
  mark(path);
  path.usesEvenOddFillRule = true;
  fillPath(c, path, true);
}

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const UIImage::Symbol>> symbols;

  void add(const std::string& name, CGSize size, UIImage::SymbolDrawer drawer) {
    symbols[name] =
        std::make_shared<UIImage::Symbol>(UIImage::Symbol{name, size, std::move(drawer)});
  }

  Registry() {
    add("chevron.forward", {10, 17}, [](CGContext& c, CGSize) {
      strokeLine(c, {{2, 1.5}, {8.5, 8.5}, {2, 15.5}}, 2.2);
    });
    add("chevron.backward", {10, 17}, [](CGContext& c, CGSize) {
      strokeLine(c, {{8, 1.5}, {1.5, 8.5}, {8, 15.5}}, 2.2);
    });
    add("chevron.down", {17, 10}, [](CGContext& c, CGSize) {
      strokeLine(c, {{1.5, 2}, {8.5, 8.5}, {15.5, 2}}, 2.2);
    });
    add("chevron.up", {17, 10}, [](CGContext& c, CGSize) {
      strokeLine(c, {{1.5, 8}, {8.5, 1.5}, {15.5, 8}}, 2.2);
    });
    add("xmark", {15, 15}, [](CGContext& c, CGSize) {
      strokeLine(c, {{1.5, 1.5}, {13.5, 13.5}}, 2.2);
      strokeLine(c, {{13.5, 1.5}, {1.5, 13.5}}, 2.2);
    });
    add("checkmark", {17, 16}, [](CGContext& c, CGSize) {
      strokeLine(c, {{1.5, 8.5}, {6.5, 14}, {15.5, 1.5}}, 2.2);
    });
    add("plus", {16, 16}, [](CGContext& c, CGSize) {
      strokeLine(c, {{8, 1}, {8, 15}}, 2.2);
      strokeLine(c, {{1, 8}, {15, 8}}, 2.2);
    });
    add("minus", {16, 4}, [](CGContext& c, CGSize) { strokeLine(c, {{1, 2}, {15, 2}}, 2.2); });
    add("ellipsis", {19, 5}, [](CGContext& c, CGSize) {
      for (CGFloat x : {2.5, 9.5, 16.5})
        fillPath(c, UIBezierPath::ovalIn({x - 2.2, 0.3, 4.4, 4.4}));
    });
    add("magnifyingglass", {17, 17}, [](CGContext& c, CGSize) {
      strokePath(c, UIBezierPath::ovalIn({1.5, 1.5, 10.5, 10.5}), 2);
      strokeLine(c, {{10.5, 10.5}, {15.5, 15.5}}, 2.4);
    });
    add("arrowtriangle.down", {14, 12}, [](CGContext& c, CGSize) {
      UIBezierPath p;
      p.move({1.5, 1.5});
      p.addLine({12.5, 1.5});
      p.addLine({7, 10.5});
      p.close();
      strokePath(c, p, 1.6);
    });
    add("arrowtriangle.up", {14, 12}, [](CGContext& c, CGSize) {
      UIBezierPath p;
      p.move({1.5, 10.5});
      p.addLine({12.5, 10.5});
      p.addLine({7, 1.5});
      p.close();
      strokePath(c, p, 1.6);
    });
    add("arrowtriangle.down.fill", {14, 12}, [](CGContext& c, CGSize) {
      UIBezierPath p;
      p.move({1, 1});
      p.addLine({13, 1});
      p.addLine({7, 11});
      p.close();
      fillPath(c, p);
    });
    add("arrowtriangle.up.fill", {14, 12}, [](CGContext& c, CGSize) {
      UIBezierPath p;
      p.move({1, 11});
      p.addLine({13, 11});
      p.addLine({7, 1});
      p.close();
      fillPath(c, p);
    });
    add("envelope.fill", {21, 16}, [](CGContext& c, CGSize) {
      fillPath(c, UIBezierPath::roundedRect({0, 0, 21, 16}, 2.5));
      c.saveGState();
      c.setFillColor(UIColor::white());
      cairo_set_operator(c.cairo(), CAIRO_OPERATOR_DEST_OUT);
      strokeLine(c, {{2, 2.5}, {10.5, 9.5}, {19, 2.5}}, 1.6);
      c.restoreGState();
    });
    add("phone.fill", {17, 17}, [](CGContext& c, CGSize) {
      UIBezierPath p;
      p.move({3, 0.5});
      p.addLine({6.5, 4.5});
      p.addLine({5, 7});
      p.addCurve({10, 12}, {6.5, 9.5}, {7.5, 10.5});
      p.addLine({12.5, 10.5});
      p.addLine({16.5, 14});
      p.addLine({14, 16.5});
      p.addCurve({0.5, 3}, {7, 16.5}, {0.5, 10});
      p.close();
      fillPath(c, p);
    });
    add("lock.fill", {14, 19}, [](CGContext& c, CGSize) {
      fillPath(c, UIBezierPath::roundedRect({0, 8, 14, 11}, 2));
      UIBezierPath shackle = UIBezierPath::arc({7, 6}, 4.5, kPi, 2 * kPi, true);
      shackle.addLine({11.5, 8.5});
      shackle.move({2.5, 8.5});
      shackle.addLine({2.5, 6});
      strokePath(c, shackle, 2);
    });
    add("building", {16, 20}, [](CGContext& c, CGSize) {
      strokePath(c, UIBezierPath::rect({1, 1, 14, 18}), 1.8);
      for (CGFloat y : {4.0, 8.0, 12.0}) {
        for (CGFloat x : {4.0, 9.0}) fillPath(c, UIBezierPath::rect({x, y, 3, 2.2}));
      }
      fillPath(c, UIBezierPath::rect({6.5, 15, 3, 4}));
    });
    add("person", {17, 17}, [](CGContext& c, CGSize) {
      strokePath(c, UIBezierPath::ovalIn({5, 1, 7, 7}), 1.6);
      UIBezierPath body = UIBezierPath::arc({8.5, 17}, 7.5, kPi, 2 * kPi, true);
      strokePath(c, body, 1.6);
    });
    add("person.fill", {17, 17}, [](CGContext& c, CGSize) {
      fillPath(c, UIBezierPath::ovalIn({4.5, 0.5, 8, 8}));
      UIBezierPath body = UIBezierPath::arc({8.5, 17}, 8, kPi, 2 * kPi, true);
      body.close();
      fillPath(c, body);
    });
    add("calendar", {19, 18}, [](CGContext& c, CGSize) {
      strokePath(c, UIBezierPath::roundedRect({1, 2, 17, 15}, 2.5), 1.6);
      fillPath(c, UIBezierPath::rect({1, 2, 17, 4}));
      for (CGFloat y : {8.5, 12.5}) {
        for (CGFloat x : {4.5, 8.5, 12.5}) fillPath(c, UIBezierPath::rect({x, y, 2, 2}));
      }
    });
    add("calendar.badge.plus", {21, 19}, [](CGContext& c, CGSize) {
      strokePath(c, UIBezierPath::roundedRect({1, 3, 16, 15}, 2.5), 1.6);
      fillPath(c, UIBezierPath::rect({1, 3, 16, 4}));
      strokeLine(c, {{16.5, 0.5}, {16.5, 8.5}}, 1.8);
      strokeLine(c, {{12.5, 4.5}, {20.5, 4.5}}, 1.8);
    });
    add("doc.text.fill", {15, 19}, [](CGContext& c, CGSize) {
      UIBezierPath page;
      page.move({0, 0});
      page.addLine({10, 0});
      page.addLine({15, 5});
      page.addLine({15, 19});
      page.addLine({0, 19});
      page.close();
      for (CGFloat y : {8.0, 11.0, 14.0}) page.append(UIBezierPath::rect({3, y, 9, 1.4}));
      page.usesEvenOddFillRule = true;
      fillPath(c, page, true);
    });
    add("note.text.badge.plus", {21, 19}, [](CGContext& c, CGSize) {
      strokePath(c, UIBezierPath::roundedRect({1, 3, 15, 15}, 2), 1.6);
      for (CGFloat y : {8.0, 11.5}) fillPath(c, UIBezierPath::rect({4, y, 9, 1.4}));
      strokeLine(c, {{16.5, 0.5}, {16.5, 8.5}}, 1.8);
      strokeLine(c, {{12.5, 4.5}, {20.5, 4.5}}, 1.8);
    });
    add("tray.full.fill", {20, 17}, [](CGContext& c, CGSize) {
      fillPath(c, UIBezierPath::roundedRect({0, 7, 20, 10}, 2));
      for (CGFloat y : {0.5, 3.5}) fillPath(c, UIBezierPath::rect({3, y, 14, 1.6}));
    });
    add("heart.text.square.fill", {18, 18}, [](CGContext& c, CGSize) {
      UIBezierPath square = UIBezierPath::roundedRect({0, 0, 18, 18}, 3.5);
      UIBezierPath heart;
      heart.move({9, 10.5});
      heart.addCurve({4, 5}, {6, 8.5}, {4, 7});
      heart.addCurve({9, 4.5}, {4, 2.5}, {8, 2.5});
      heart.addCurve({14, 5}, {10, 2.5}, {14, 2.5});
      heart.addCurve({9, 10.5}, {14, 7}, {12, 8.5});
      heart.close();
      square.append(heart);
      square.append(UIBezierPath::rect({4, 13, 10, 1.5}));
      fillPath(c, square, true);
    });
    add("xmark.circle.fill", {18, 18}, [](CGContext& c, CGSize s) {
      circleWithMark(c, s, [](UIBezierPath& p) {
        UIBezierPath a = UIBezierPath::rect({-0.8, -4.5, 1.6, 9});
        UIBezierPath b = a;
        a.apply(CGAffineTransform::makeRotation(kPi / 4).concatenating(
            CGAffineTransform::makeTranslation(9, 9)));
        b.apply(CGAffineTransform::makeRotation(-kPi / 4).concatenating(
            CGAffineTransform::makeTranslation(9, 9)));
        p.append(a);
        p.append(b);
      });
    });
    add("checkmark.circle.fill", {18, 18}, [](CGContext& c, CGSize s) {
      fillPath(c, UIBezierPath::ovalIn({0, 0, s.width, s.height}));
      c.saveGState();
      cairo_set_operator(c.cairo(), CAIRO_OPERATOR_DEST_OUT);
      strokeLine(c, {{5, 9.5}, {8, 12.5}, {13.5, 6}}, 1.8);
      c.restoreGState();
    });
    add("exclamationmark.circle.fill", {18, 18}, [](CGContext& c, CGSize s) {
      circleWithMark(c, s, [](UIBezierPath& p) {
        p.append(UIBezierPath::roundedRect({8.1, 3.5, 1.8, 7.5}, 0.9));
        p.append(UIBezierPath::ovalIn({8, 12.3, 2, 2}));
      });
    });
    add("questionmark.circle.fill", {18, 18}, [](CGContext& c, CGSize s) {
      fillPath(c, UIBezierPath::ovalIn({0, 0, s.width, s.height}));
      c.saveGState();
      cairo_set_operator(c.cairo(), CAIRO_OPERATOR_DEST_OUT);
      UIBezierPath hook = UIBezierPath::arc({9, 6.8}, 2.8, kPi, kPi * 2.4, true);
      hook.addLine({9, 10.8});
      strokePath(c, hook, 1.8);
      fillPath(c, UIBezierPath::ovalIn({8, 12.5, 2, 2}));
      c.restoreGState();
    });
  }
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

namespace SystemSymbols {

std::shared_ptr<const UIImage::Symbol> find(const std::string& name) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  const auto it = r.symbols.find(name);
  return it == r.symbols.end() ? nullptr : it->second;
}

void add(const std::string& name, CGSize size, UIImage::SymbolDrawer drawer) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.add(name, size, std::move(drawer));
}

}  // namespace SystemSymbols
