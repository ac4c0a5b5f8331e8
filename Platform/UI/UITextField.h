#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/NSRange.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/Text/TextLayoutCache.h"
#include "Platform/UI/UIControl.h"
#include "Platform/UI/UITextInput.h"
#include "Platform/UI/UITextInteraction.h"

class UIButton;
class UITextField;

// What a text field asks and tells its delegate. Every member has the
// platform's default; the field holds its delegate weakly.
class UITextFieldDelegate {
 public:
  virtual ~UITextFieldDelegate() = default;
  virtual bool textFieldShouldBeginEditing(UITextField&) { return true; }
  virtual void textFieldDidBeginEditing(UITextField&) {}
  virtual bool textFieldShouldEndEditing(UITextField&) { return true; }
  virtual void textFieldDidEndEditing(UITextField&) {}
  // Asked before every edit by the user: the UTF-16 range of the field's
  // text that `replacement` is to replace. False refuses the edit.
  virtual bool shouldChangeCharactersIn(UITextField&, NSRange /*range*/,
                                        const std::string& /*replacement*/) {
    return true;
  }
  virtual bool textFieldShouldClear(UITextField&) { return true; }
  // The return key; true also sends editingDidEndOnExit.
  virtual bool textFieldShouldReturn(UITextField&) { return true; }
  virtual void textFieldDidChangeSelection(UITextField&) {}
};

// One line of editable text. A tap (or becomeFirstResponder) starts editing:
// the field becomes first responder and the keyboard rises; the keyboard's
// keys come in through UIKeyInput (insertText, deleteBackward; a line feed
// is the return key). The tap that starts editing, and every tap while it
// goes on, puts the caret where the finger was; a double tap selects the
// word there (the whole text in a secure field, whose words do not show), a
// drag selects what it goes over (UITextInteraction). Every edit asks the delegate with the UTF-16
// range it replaces, then changes the text, moves the caret after the new text and sends
// editingChanged. Changing the text from code asks and sends nothing.
//
// With secure entry the text shows as bullets, and as on the platform, the
// first edit after editing begins again replaces the whole text.
class UITextField : public UIControl, public UITextInput {
  UI_TYPE_NAME(UITextField)

 public:
  enum class BorderStyle { none, line, bezel, roundedRect };
  // When a side view or the clear button shows.
  enum class ViewMode { never, whileEditing, unlessEditing, always };

  inline static const Notification::Name textDidBeginEditingNotification{
      "UITextFieldTextDidBeginEditingNotification"};
  inline static const Notification::Name textDidChangeNotification{
      "UITextFieldTextDidChangeNotification"};
  inline static const Notification::Name textDidEndEditingNotification{
      "UITextFieldTextDidEndEditingNotification"};

  UITextField();
  explicit UITextField(const CGRect& frame);
  ~UITextField() override;

  // MARK: Text

  // Never none: an empty field has the empty text.
  std::optional<std::string> text() const { return text_.string(); }
  void setText(std::optional<std::string> text);
  std::optional<NSAttributedString> attributedText() const { return text_; }
  void setAttributedText(std::optional<NSAttributedString> text);
  std::optional<std::string> placeholder() const;
  // Shown while the text is empty, in the placeholder grey.
  void setPlaceholder(std::optional<std::string> placeholder);
  const std::optional<NSAttributedString>& attributedPlaceholder() const { return placeholder_; }
  void setAttributedPlaceholder(std::optional<NSAttributedString> placeholder);

  const UIFont& font() const { return font_; }
  void setFont(std::optional<UIFont> font);
  const UIColor& textColor() const { return textColor_; }
  void setTextColor(std::optional<UIColor> color);
  NSTextAlignment textAlignment() const { return textAlignment_; }
  void setTextAlignment(NSTextAlignment alignment);
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle style);

  bool isSecureTextEntry() const { return secure_; }
  virtual void setSecureTextEntry(bool secure);

  // MARK: Side views and clear button

  const std::shared_ptr<UIView>& leftView() const { return leftView_; }
  void setLeftView(std::shared_ptr<UIView> view);
  ViewMode leftViewMode() const { return leftViewMode_; }
  void setLeftViewMode(ViewMode mode);
  const std::shared_ptr<UIView>& rightView() const { return rightView_; }
  void setRightView(std::shared_ptr<UIView> view);
  ViewMode rightViewMode() const { return rightViewMode_; }
  void setRightViewMode(ViewMode mode);
  ViewMode clearButtonMode() const { return clearButtonMode_; }
  void setClearButtonMode(ViewMode mode);
  // The clear button (for tests; hidden while it does not show).
  UIButton* clearButton() const { return clearButton_.get(); }
  // What the clear button does: asks the delegate, then empties the text.
  void clear();

  // MARK: Traits

  UIKeyboardType keyboardType() const { return keyboardType_; }
  void setKeyboardType(UIKeyboardType type) { keyboardType_ = type; }
  UITextAutocapitalizationType autocapitalizationType() const { return autocapitalization_; }
  void setAutocapitalizationType(UITextAutocapitalizationType type) { autocapitalization_ = type; }
  UITextAutocorrectionType autocorrectionType() const { return autocorrection_; }
  void setAutocorrectionType(UITextAutocorrectionType type) { autocorrection_ = type; }
  UITextSpellCheckingType spellCheckingType() const { return spellChecking_; }
  void setSpellCheckingType(UITextSpellCheckingType type) { spellChecking_ = type; }
  UIReturnKeyType returnKeyType() const { return returnKey_; }
  void setReturnKeyType(UIReturnKeyType type) { returnKey_ = type; }
  // Whether editing starts with an empty text.
  bool clearsOnBeginEditing() const { return clearsOnBeginEditing_; }
  void setClearsOnBeginEditing(bool clears) { clearsOnBeginEditing_ = clears; }
  // Whether typing replaces the whole text.
  bool clearsOnInsertion() const { return clearsOnInsertion_; }
  void setClearsOnInsertion(bool clears) { clearsOnInsertion_ = clears; }
  // Shown above the keyboard while the field is editing.
  const std::shared_ptr<UIView>& inputAccessoryView() const { return inputAccessoryView_; }
  void setInputAccessoryView(std::shared_ptr<UIView> view) {
    inputAccessoryView_ = std::move(view);
  }

  const std::weak_ptr<UITextFieldDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<UITextFieldDelegate> delegate) { delegate_ = std::move(delegate); }

  // MARK: Editing

  bool isEditing() const { return editing_; }
  // The selection (an empty range: the caret), in UTF-16 units.
  NSRange selectedRange() const override { return selection_; }
  void setSelectedRange(NSRange range) override;
  std::int64_t selectionActiveEnd() const override;
  void setSelection(std::int64_t anchor, std::int64_t active) override;
  std::string textInDocument() const override { return text_.string(); }
  bool allowsCopying() const override { return !secure_; }
  std::optional<std::int64_t> positionFrom(std::int64_t position, UITextLayoutDirection direction,
                                           int offset) const override;
  NSWritingDirection baseWritingDirection(std::int64_t position) const override;
  // The caret position (UTF-16) nearest to a point in the field's bounds,
  // as the text shows there now.
  std::int64_t closestPosition(CGPoint point) const;

  bool hasText() const override;
  void insertText(const std::string& text) override;
  void deleteBackward() override;

  bool canBecomeFirstResponder() const override;
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;

  // MARK: Layout and drawing

  // Where the text goes inside the bounds (between the side views).
  virtual CGRect textRect(const CGRect& bounds) const;

  std::optional<std::string> accessibilityLabel() const override;
  CGSize intrinsicContentSize() const override;
  void layoutSubviews() override;
  void draw(CGContext& context, const CGRect& rect) const override;
  void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
  void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
  void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
  void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;
  std::string debugDescription() const override;

 protected:
  // Replaces a range as the user does: asks the delegate, then edits.
  // Returns whether the edit went through.
  bool replaceByUser(NSRange range, const std::string& text);
  // The text as it shows while it is edited (bullets for secure entry;
  // empty, without the placeholder, when it is) laid out on one line.
  std::shared_ptr<const TextLayout> lineLayout() const;
  // Where the line's left edge is drawn in the text's area: aligned while
  // it fits; wider, it shows its start (its left end, or its right one for
  // right-to-left text) until it is edited, and while it is edited it
  // scrolls so the caret shows, moving only as far as the caret needs.
  CGFloat lineStart(const CGRect& area) const;
  // A UTF-16 offset into the text as a place in the line shown, and back
  // (different only for a secure field, which shows a bullet a character).
  std::int64_t shownOffset(std::int64_t offset) const;
  std::int64_t textOffset(std::int64_t shown) const;
  // Tells of an edit by the user (subclasses pass it on).
  virtual void textDidChangeByUser();

 private:
  NSAttributedString styled(const std::string& text) const;
  // The text as shown: bullets for secure entry, the placeholder when empty.
  NSAttributedString shownText() const;
  bool shows(ViewMode mode) const;
  void refreshViews();
  void restyle();
  CGFloat borderInset() const;

  NSMutableAttributedString text_;
  std::optional<NSAttributedString> placeholder_;
  UIFont font_ = UIFont::systemFont(17);
  UIColor textColor_ = UIColor::label();
  NSTextAlignment textAlignment_ = NSTextAlignment::natural;
  BorderStyle borderStyle_ = BorderStyle::none;
  bool secure_ = false;
  // The platform's secure field: the first edit after editing begins again
  // replaces everything.
  bool replacesOnNextEdit_ = false;
  std::shared_ptr<UIView> leftView_;
  std::shared_ptr<UIView> rightView_;
  ViewMode leftViewMode_ = ViewMode::never;
  ViewMode rightViewMode_ = ViewMode::never;
  ViewMode clearButtonMode_ = ViewMode::never;
  std::shared_ptr<UIButton> clearButton_;
  UIKeyboardType keyboardType_ = UIKeyboardType::defaultType;
  UITextAutocapitalizationType autocapitalization_ = UITextAutocapitalizationType::sentences;
  UITextAutocorrectionType autocorrection_ = UITextAutocorrectionType::defaultType;
  UITextSpellCheckingType spellChecking_ = UITextSpellCheckingType::defaultType;
  UIReturnKeyType returnKey_ = UIReturnKeyType::defaultType;
  bool clearsOnBeginEditing_ = false;
  bool clearsOnInsertion_ = false;
  std::shared_ptr<UIView> inputAccessoryView_;
  std::weak_ptr<UITextFieldDelegate> delegate_;
  bool editing_ = false;
  // Kept between drawings while a text wider than its area is edited: the
  // line's start left of the area's, so the caret moves inside what shows
  // without scrolling the text.
  mutable std::optional<CGFloat> lineOffset_;
  // The line's layouts: drawn, hit and measured for the caret again and
  // again while the user edits, laid out once a text.
  mutable TextLayoutCache::Keeper layouts_;
  UITextInteraction interaction_;
  NSRange selection_;
};
