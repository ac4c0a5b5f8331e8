#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UITextField.h"
#include "Platform/UI/UIView.h"

class UILabel;
class UISearchBar;

// The rounded field inside a search bar: a magnifying glass on the left, a
// clear button while editing.
class UISearchTextField : public UITextField {
  UI_TYPE_NAME(UISearchTextField)

 public:
  static constexpr CGFloat height = 36;
  UISearchTextField();
  CGSize intrinsicContentSize() const override;
};

// What a search bar tells and asks its delegate (held weakly).
class UISearchBarDelegate {
 public:
  virtual ~UISearchBarDelegate() = default;
  virtual bool searchBarShouldBeginEditing(UISearchBar&) { return true; }
  virtual void searchBarTextDidBeginEditing(UISearchBar&) {}
  virtual bool searchBarShouldEndEditing(UISearchBar&) { return true; }
  virtual void searchBarTextDidEndEditing(UISearchBar&) {}
  // After every change of the text by the user: typing, deleting, pasting
  // and the clear button (which changes it to the empty text).
  virtual void textDidChange(UISearchBar&, const std::string& /*searchText*/) {}
  virtual bool shouldChangeTextIn(UISearchBar&, NSRange /*range*/, const std::string& /*text*/) {
    return true;
  }
  // The keyboard's search key.
  virtual void searchButtonClicked(UISearchBar&) {}
};

// A bar with a search field. The field's edits reach the bar's delegate;
// setting the text from code tells it nothing.
class UISearchBar : public UIView {
  UI_TYPE_NAME(UISearchBar)

 public:
  // `defaultStyle` is the platform's `.default`.
  enum class Style { defaultStyle, prominent, minimal };
  static constexpr CGFloat height = 56;

  UISearchBar();
  explicit UISearchBar(const CGRect& frame);
  ~UISearchBar() override;

  std::optional<std::string> text() const { return field_->text(); }
  void setText(std::optional<std::string> text) { field_->setText(std::move(text)); }
  std::optional<std::string> placeholder() const { return field_->placeholder(); }
  void setPlaceholder(std::optional<std::string> placeholder);
  // A line of text above the field; none or empty shows none.
  const std::optional<std::string>& prompt() const { return prompt_; }
  void setPrompt(std::optional<std::string> prompt);
  Style searchBarStyle() const { return style_; }
  void setSearchBarStyle(Style style);

  const std::shared_ptr<UISearchTextField>& searchTextField() const { return field_; }

  UITextAutocapitalizationType autocapitalizationType() const {
    return field_->autocapitalizationType();
  }
  void setAutocapitalizationType(UITextAutocapitalizationType type) {
    field_->setAutocapitalizationType(type);
  }
  UITextAutocorrectionType autocorrectionType() const { return field_->autocorrectionType(); }
  void setAutocorrectionType(UITextAutocorrectionType type) { field_->setAutocorrectionType(type); }
  UITextSpellCheckingType spellCheckingType() const { return field_->spellCheckingType(); }
  void setSpellCheckingType(UITextSpellCheckingType type) { field_->setSpellCheckingType(type); }
  UIKeyboardType keyboardType() const { return field_->keyboardType(); }
  void setKeyboardType(UIKeyboardType type) { field_->setKeyboardType(type); }

  const std::weak_ptr<UISearchBarDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<UISearchBarDelegate> delegate) { delegate_ = std::move(delegate); }

  // Editing happens in the field.
  bool becomeFirstResponder() override { return field_->becomeFirstResponder(); }
  bool resignFirstResponder() override { return field_->resignFirstResponder(); }
  bool isFirstResponder() const override { return field_->isFirstResponder(); }

  CGSize intrinsicContentSize() const override;
  void layoutSubviews() override;

 private:
  class FieldRelay;
  void setUp();

  std::shared_ptr<UISearchTextField> field_;
  std::shared_ptr<FieldRelay> relay_;
  std::shared_ptr<UILabel> promptLabel_;
  std::optional<std::string> prompt_;
  Style style_ = Style::defaultStyle;
  std::weak_ptr<UISearchBarDelegate> delegate_;
};
