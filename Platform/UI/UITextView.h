#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/NSRange.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Platform/UI/Text/TextLayoutCache.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UITextInput.h"
#include "Platform/UI/UITextInteraction.h"

class UITextView;

// Where a text view lays its text out: the padding at each end of a line and
// how many lines it may take (0: any).
class NSTextContainer {
 public:
  CGFloat lineFragmentPadding() const { return lineFragmentPadding_; }
  void setLineFragmentPadding(CGFloat padding);
  int maximumNumberOfLines() const { return maximumNumberOfLines_; }
  void setMaximumNumberOfLines(int lines);
  NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
  void setLineBreakMode(NSLineBreakMode mode);

 private:
  friend class UITextView;
  UITextView* view_ = nullptr;
  CGFloat lineFragmentPadding_ = 5;
  int maximumNumberOfLines_ = 0;
  NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byWordWrapping;
};

// What a text view asks and tells its delegate, besides the scroll view's
// events. Held weakly by the view.
class UITextViewDelegate : public UIScrollViewDelegate {
 public:
  virtual bool textViewShouldBeginEditing(UITextView&) { return true; }
  virtual void textViewDidBeginEditing(UITextView&) {}
  virtual bool textViewShouldEndEditing(UITextView&) { return true; }
  virtual void textViewDidEndEditing(UITextView&) {}
  // Asked before every edit by the user, with the UTF-16 range replaced.
  virtual bool shouldChangeTextIn(UITextView&, NSRange /*range*/, const std::string& /*text*/) {
    return true;
  }
  // After every edit by the user (not after changes from code).
  virtual void textViewDidChange(UITextView&) {}
  virtual void textViewDidChangeSelection(UITextView&) {}
};

// Editable text of many lines. It scrolls through text longer than itself;
// with scrolling off it takes the size of its text instead (its height
// follows its width), so constraints that fix its width let it grow and
// shrink line by line. Editing works as in a text field (UIKeyInput; a line
// feed is a new line), with the delegate's should-change and did-change; so
// do taps, double taps and drags on its text (UITextInteraction), but a drag
// that scrolls the text leaves the selection as it was.
class UITextView : public UIScrollView, public UITextInput {
  UI_TYPE_NAME(UITextView)

 public:
  inline static const Notification::Name textDidChangeNotification{
      "UITextViewTextDidChangeNotification"};

  UITextView();
  explicit UITextView(const CGRect& frame);
  ~UITextView() override;

  std::string text() const { return text_.string(); }
  // None empties the text. No delegate hears of it.
  void setText(std::optional<std::string> text);
  const NSAttributedString& attributedText() const { return text_; }
  void setAttributedText(std::optional<NSAttributedString> text);
  const UIFont& font() const { return font_; }
  void setFont(std::optional<UIFont> font);
  const UIColor& textColor() const { return textColor_; }
  void setTextColor(std::optional<UIColor> color);
  NSTextAlignment textAlignment() const { return textAlignment_; }
  void setTextAlignment(NSTextAlignment alignment);

  bool isEditable() const { return editable_; }
  void setEditable(bool editable);
  bool isSelectable() const { return selectable_; }
  void setSelectable(bool selectable) { selectable_ = selectable; }
  // Between the view's edges and its text (8 points above and below by default).
  const UIEdgeInsets& textContainerInset() const { return textContainerInset_; }
  void setTextContainerInset(const UIEdgeInsets& inset);
  NSTextContainer& textContainer() { return container_; }

  UITextAutocapitalizationType autocapitalizationType() const { return autocapitalization_; }
  void setAutocapitalizationType(UITextAutocapitalizationType type) { autocapitalization_ = type; }
  UITextAutocorrectionType autocorrectionType() const { return autocorrection_; }
  void setAutocorrectionType(UITextAutocorrectionType type) { autocorrection_ = type; }
  UIKeyboardType keyboardType() const { return keyboardType_; }
  void setKeyboardType(UIKeyboardType type) { keyboardType_ = type; }
  const std::shared_ptr<UIView>& inputAccessoryView() const { return inputAccessoryView_; }
  void setInputAccessoryView(std::shared_ptr<UIView> view) {
    inputAccessoryView_ = std::move(view);
  }

  // Also the scroll view's delegate.
  const std::weak_ptr<UITextViewDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<UITextViewDelegate> delegate);

  bool isEditing() const { return editing_; }
  NSRange selectedRange() const override { return selection_; }
  void setSelectedRange(NSRange range) override;
  std::int64_t selectionActiveEnd() const override;
  void setSelection(std::int64_t anchor, std::int64_t active) override;
  std::string textInDocument() const override { return text_.string(); }
  std::optional<std::int64_t> positionFrom(std::int64_t position, UITextLayoutDirection direction,
                                           int offset) const override;
  NSWritingDirection baseWritingDirection(std::int64_t position) const override;
  // The caret position (UTF-16) nearest to a point in the view's bounds
  // (the content's coordinates).
  std::int64_t closestPosition(CGPoint point) const;

  bool hasText() const override;
  void insertText(const std::string& text) override;
  void deleteBackward() override;

  bool canBecomeFirstResponder() const override;
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;

  void setScrollEnabled(bool enabled) override;
  CGSize intrinsicContentSize() const override;
  bool hasIntrinsicHeightForWidth() const override;
  CGSize intrinsicContentSizeForWidth(CGFloat width) const override;
  CGSize sizeThatFits(CGSize size) const override;
  void layoutSubviews() override;
  void draw(CGContext& context, const CGRect& rect) const override;
  void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
  void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
  void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
  void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;
  std::optional<std::string> accessibilityLabel() const override;
  std::string debugDescription() const override;

  // The text container changed its padding or lines.
  void textContainerChanged();

 private:
  void replaceByUser(NSRange range, const std::string& text);
  CGSize textSize(CGFloat width) const;
  // The view's text style at a width (0 or less: unbounded).
  TextLayout::Style textStyle(CGFloat width) const;
  // Where the text is drawn: its top left corner and its width.
  CGPoint textOrigin() const;
  CGFloat textWidth() const;
  // The text as drawn (an empty one still has a line for the caret).
  std::shared_ptr<const TextLayout> textLayout() const;
  // The finger scrolled the text after all: the selection goes back.
  void abandonSelectionGesture();
  void textChanged();

  NSMutableAttributedString text_;
  UIFont font_ = UIFont::systemFont(17);
  UIColor textColor_ = UIColor::label();
  NSTextAlignment textAlignment_ = NSTextAlignment::natural;
  bool editable_ = true;
  bool selectable_ = true;
  UIEdgeInsets textContainerInset_{8, 0, 8, 0};
  NSTextContainer container_;
  UITextAutocapitalizationType autocapitalization_ = UITextAutocapitalizationType::sentences;
  UITextAutocorrectionType autocorrection_ = UITextAutocorrectionType::defaultType;
  UIKeyboardType keyboardType_ = UIKeyboardType::defaultType;
  std::shared_ptr<UIView> inputAccessoryView_;
  std::weak_ptr<UITextViewDelegate> delegate_;
  bool editing_ = false;
  NSRange selection_;
  // The text's layout, drawn, hit and measured for the caret again and
  // again while the user edits, laid out once a text and width.
  mutable TextLayoutCache::Keeper layouts_;
  UITextInteraction interaction_;
};
