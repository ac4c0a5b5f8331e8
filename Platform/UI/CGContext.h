#pragma once

#include <optional>
#include <vector>

#include "Platform/UI/CGAffineTransform.h"
#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIColor.h"

typedef struct _cairo cairo_t;
class UIBezierPath;
class UIImage;

// A drawing context over a Cairo context: the platform's CGContext calls in
// user space (points), y down. Views draw into one in `draw(context, rect)`;
// UIGraphicsImageRenderer hands one to its drawing block.
class CGContext {
 public:
  // Wraps (and references) a Cairo context.
  explicit CGContext(cairo_t* cairo);
  ~CGContext();
  CGContext(const CGContext&) = delete;
  CGContext& operator=(const CGContext&) = delete;

  cairo_t* cairo() const { return cairo_; }

  void saveGState();
  void restoreGState();

  void translateBy(CGFloat x, CGFloat y);
  void scaleBy(CGFloat sx, CGFloat sy);
  void rotate(CGFloat angle);
  void concatenate(const CGAffineTransform& transform);
  CGAffineTransform ctm() const;

  void setFillColor(const UIColor& color);
  void setStrokeColor(const UIColor& color);
  const UIColor& fillColor() const { return fill_; }
  const UIColor& strokeColor() const { return stroke_; }
  void setLineWidth(CGFloat width);
  // Multiplies every later drawing's opacity.
  void setAlpha(CGFloat alpha);
  CGFloat alpha() const { return alpha_; }

  void beginPath();
  void move(CGPoint point);
  void addLine(CGPoint point);
  void addCurve(CGPoint point, CGPoint control1, CGPoint control2);
  void addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);
  void addRect(const CGRect& rect);
  void addEllipse(const CGRect& rect);
  void addPath(const UIBezierPath& path);
  void closePath();

  void fillPath(bool evenOdd = false);
  void strokePath();
  // Intersects the clip with the current path (which is consumed).
  void clip(bool evenOdd = false);
  void clip(const CGRect& rect);
  // True when every device pixel that glyphs whose outlines lie within
  // `ink` could touch (placed on whole pixels, as Cairo places them) lies
  // wholly inside `rect`, with no rotation or skew in between: clipping
  // them to `rect` would change no pixel.
  bool coversWholly(const CGRect& rect, const CGRect& ink) const;
  // The smallest rectangle in user space that holds the clip.
  CGRect boundingBoxOfClipPath() const;
  // The clip as rectangles in device space, whatever the user space; none
  // where it is not a union of rectangles (a rounded or slanted clip).
  std::optional<std::vector<CGRect>> deviceClipRectangles() const;
  void fill(const CGRect& rect);
  void stroke(const CGRect& rect);
  void clear(const CGRect& rect);
  void draw(const UIImage& image, const CGRect& rect);

  // Makes the colour, its components clamped to 0...1, cairo's source at
  // `alpha`.
  static void setSourceColor(cairo_t* cairo, const UIColor& color, CGFloat alpha = 1);

 private:
  struct State {
    UIColor fill = UIColor::black();
    UIColor stroke = UIColor::black();
    CGFloat alpha = 1;
  };
  void setSource(const UIColor& color);

  cairo_t* cairo_;
  UIColor fill_ = UIColor::black();
  UIColor stroke_ = UIColor::black();
  CGFloat alpha_ = 1;
  std::vector<State> saved_;
};

// The context that drawing code without an explicit context draws into
// (UIBezierPath::fill, UIColor::setFill): the innermost one pushed.
CGContext* UIGraphicsGetCurrentContext();
void UIGraphicsPushContext(CGContext& context);
void UIGraphicsPopContext();
