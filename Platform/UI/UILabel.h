#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Platform/UI/Text/TextLayoutCache.h"
#include "Platform/UI/UIView.h"

// A read-only text: plain text in one font and colour, or attributed text
// whose runs carry their own (runs without a font or colour use the label's).
// The text is centred vertically, wrapped to the width unless
// `numberOfLines` is 1, and cut to that many lines (0: no limit) as the line
// break mode says. Its intrinsic size is the size of that text.
class UILabel : public UIView {
  UI_TYPE_NAME(UILabel)

 public:
  UILabel();
  explicit UILabel(const CGRect& frame);
  ~UILabel() override;

  // The plain text (of the attributed text, when that was set).
  std::optional<std::string> text() const;
  void setText(std::optional<std::string> text);
  // None when the label has no text.
  const std::optional<NSAttributedString>& attributedText() const { return attributedText_; }
  void setAttributedText(std::optional<NSAttributedString> text);

  const UIFont& font() const { return font_; }
  void setFont(const UIFont& font);
  const UIColor& textColor() const { return textColor_; }
  // None restores the default (black).
  void setTextColor(std::optional<UIColor> color);
  NSTextAlignment textAlignment() const { return textAlignment_; }
  void setTextAlignment(NSTextAlignment alignment);
  NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
  void setLineBreakMode(NSLineBreakMode mode);
  int numberOfLines() const { return numberOfLines_; }
  void setNumberOfLines(int lines);
  bool adjustsFontSizeToFitWidth() const { return adjustsFontSizeToFitWidth_; }
  void setAdjustsFontSizeToFitWidth(bool adjusts);
  // The smallest share of the font size that fitting may shrink to.
  CGFloat minimumScaleFactor() const { return minimumScaleFactor_; }
  void setMinimumScaleFactor(CGFloat factor);
  // The width multi-line text wraps at for the intrinsic size (0: the
  // label's width from layout).
  CGFloat preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
  void setPreferredMaxLayoutWidth(CGFloat width);

  // Lays its texts out through `keeper` (none: the thread's recent layouts
  // alone), so that a label showing a text the keeper holds, as a reused
  // cell does when bound again to a row whose model keeps its layouts,
  // shapes nothing.
  void setLayoutKeeper(std::shared_ptr<TextLayoutCache::Keeper> keeper);

  // Whether the text as drawn in the current bounds leaves something out.
  bool isTextTruncated() const;

  std::optional<std::string> accessibilityLabel() const override;
  CGSize intrinsicContentSize() const override;
  bool hasIntrinsicHeightForWidth() const override;
  CGSize intrinsicContentSizeForWidth(CGFloat width) const override;
  CGSize sizeThatFits(CGSize size) const override;
  VerticalPosition firstBaselinePosition() const override;
  VerticalPosition lastBaselinePosition() const override;

  void draw(CGContext& context, const CGRect& rect) const override;
  // Draws the text in `rect`; subclasses may inset it.
  virtual void drawText(CGContext& context, const CGRect& rect) const;
  std::string debugDescription() const override;

 private:
  TextLayout layoutFor(const NSAttributedString& text, CGFloat width, int lines) const;
  TextLayout::Style styleFor(CGFloat width, int lines) const;
  // The label's own text laid out at `width` in `lines` lines, shaped once
  // and kept until the text or its look changes.
  const TextLayout& cachedLayout(CGFloat width, int lines) const;
  void forgetLayouts();
  // Whether fonts may shrink for the text to fit `width`.
  bool shrinksToFit(CGFloat width) const;
  // The text as drawn in `width`: fonts shrunk to fit when asked.
  NSAttributedString textForDrawing(CGFloat width) const;
  // The size of the text wrapped at `width` (0: unbounded), cached.
  CGSize measure(CGFloat width) const;
  // Applies a label-wide change to styled attributed text; true when that
  // changed it.
  bool restyle(const std::function<void(NSMutableAttributedString&, NSRange)>& change);
  void textChanged();

  std::optional<NSAttributedString> attributedText_;
  UIFont font_ = UIFont::systemFont(UIFont::labelFontSize());
  UIColor textColor_ = UIColor::black();
  NSTextAlignment textAlignment_ = NSTextAlignment::natural;
  NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byTruncatingTail;
  int numberOfLines_ = 1;
  bool adjustsFontSizeToFitWidth_ = false;
  CGFloat minimumScaleFactor_ = 0;
  CGFloat preferredMaxLayoutWidth_ = 0;
  // Measurements by wrap width, dropped when the text or its look changes.
  mutable std::optional<std::pair<CGFloat, CGSize>> measured_;
  // Text laid out for measuring and drawing, by width and lines, dropped
  // likewise (text is shaped once, not on every measure and frame).
  struct CachedLayout {
    CGFloat width;
    int lines;
    std::shared_ptr<const TextLayout> layout;
  };
  mutable std::vector<CachedLayout> layouts_;
  std::shared_ptr<TextLayoutCache::Keeper> keeper_;
};
