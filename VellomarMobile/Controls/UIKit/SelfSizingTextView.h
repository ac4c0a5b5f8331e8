#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UILabel.h"
#include "Platform/UI/UITextView.h"

// A multi-line text view that grows with its text instead of scrolling, with
// a one-line placeholder behind the text. Attach a SelfSizingTextViewDelegate
// to keep the placeholder in step with the text.
class SelfSizingTextView : public UITextView {
  UI_TYPE_NAME(SelfSizingTextView)

 public:
  explicit SelfSizingTextView(const CGRect& frame = {});

  // The placeholder label's text, colour, font and attributed text.
  std::optional<std::string> placeholder() const;
  void setPlaceholder(std::optional<std::string> placeholder);
  UIColor placeholderColor() const { return placeholderLabel_->textColor(); }
  void setPlaceholderColor(const UIColor& color) { placeholderLabel_->setTextColor(color); }
  const UIFont& placeholderFont() const { return placeholderLabel_->font(); }
  void setPlaceholderFont(const UIFont& font) { placeholderLabel_->setFont(font); }
  const std::optional<NSAttributedString>& attributedPlaceholder() const {
    return placeholderLabel_->attributedText();
  }
  void setAttributedPlaceholder(std::optional<NSAttributedString> placeholder) {
    placeholderLabel_->setAttributedText(std::move(placeholder));
  }

  // Sets the text and tells the delegate, as an edit by the user would.
  void updateText(std::optional<std::string> text);
  // Shows the placeholder while the text is empty, hides it otherwise.
  void setPlaceholderVisibleIfNeeded();

  // The placeholder label, for inspection.
  const std::shared_ptr<UILabel>& placeholderLabel() const { return placeholderLabel_; }

 private:
  std::shared_ptr<UILabel> placeholderLabel_;
};

// Keeps a SelfSizingTextView's placeholder in step with its text and reports
// every change to the owner's closure.
class SelfSizingTextViewDelegate : public NSObject, public UITextViewDelegate {
 public:
  using UpdateBinding = std::function<void(const std::optional<std::string>& text)>;

  explicit SelfSizingTextViewDelegate(UpdateBinding updateBinding)
      : updateBinding(std::move(updateBinding)) {}

  UpdateBinding updateBinding;

  void textViewDidChange(UITextView& textView) override;
};
