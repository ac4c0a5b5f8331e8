#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/DeclarativeUI/Representable.h"
#include "Platform/Dispatch/NSObject.h"
#include "Platform/UI/UITextField.h"

// A text field that keeps its text and its caret when secure entry is
// switched while it is being edited, and when it becomes first responder
// again: a plain secure field would replace its whole text at the next
// keystroke; this one goes on typing at the caret.
class UISecurableTextField : public UITextField {
  UI_TYPE_NAME(UISecurableTextField)

 public:
  UISecurableTextField() = default;
  explicit UISecurableTextField(const CGRect& frame) : UITextField(frame) {}

  // After every set, a field being edited takes focus again (below), so
  // that its text and caret survive the switch.
  void setSecureTextEntry(bool secure) override;
  // With secure entry on, the text is put back through the field's own
  // insertion, so that the next keystroke goes in at the caret; the caret
  // (or selection) of a field already being edited is kept. The text stays
  // the same, and so does the bound value.
  bool becomeFirstResponder() override;
};

// A single-line declarative text field, plain or masked, that can switch
// between the two at any moment without losing what was typed. The entered
// text lives in the caller's binding: every accepted edit is written into
// it at once. The text flows from the binding to the field only when the
// field is made; a value assigned to the bound variable later is not shown,
// and the field's next edit writes over it.
//
// Settings chain; each returns a changed copy:
//
//   SecurableTextField(localized("userloginview-user-password-placeholder"),
//                      model.binding(&SignInViewModel::password), !showPassword)
//       .font(Fonts::loginField())
//       .textColor(DeclarativeColors::textPrimary())
//       .autocorrectionType(UITextAutocorrectionType::no)
//
// The placeholder is shown as given (callers localise it) in the font of
// `font`, the colour of `placeholderColor` (the placeholder grey without
// one) and the text alignment in force when the placeholder, its font or
// its colour was last set.
class SecurableTextField : public UIViewRepresentable {
 public:
  class Coordinator;

  explicit SecurableTextField(Binding<std::string> text, bool isSecure = false);
  SecurableTextField(std::string placeholder, Binding<std::string> text, bool isSecure = false);

  // MARK: Settings

  SecurableTextField font(const UIFont& font) const;
  SecurableTextField textColor(const Color& color) const;
  SecurableTextField textBackgroundColor(const Color& color) const;
  SecurableTextField textAlignment(NSTextAlignment alignment) const;
  SecurableTextField borderStyle(UITextField::BorderStyle style) const;
  SecurableTextField clearsOnInsertion(bool clears) const;
  SecurableTextField clearsOnBeginEditing(bool clears) const;
  SecurableTextField clearButtonMode(UITextField::ViewMode mode) const;
  SecurableTextField leftViewMode(UITextField::ViewMode mode) const;
  SecurableTextField rightViewMode(UITextField::ViewMode mode) const;
  SecurableTextField placeholder(std::string placeholder) const;
  SecurableTextField placeholderColor(const Color& color) const;
  // The tint of the field's left and right views (the field's own tint,
  // its caret, stays the platform's).
  SecurableTextField tintColor(const Color& color) const;
  SecurableTextField autocapitalizationType(UITextAutocapitalizationType type) const;
  SecurableTextField autocorrectionType(UITextAutocorrectionType type) const;
  SecurableTextField spellCheckingType(UITextSpellCheckingType type) const;
  SecurableTextField keyboardType(UIKeyboardType type) const;
  SecurableTextField isSecure(bool secure) const;

  // MARK: What is set

  const Binding<std::string>& text() const { return text_; }
  bool isSecure() const { return isSecure_; }
  const std::optional<UIFont>& font() const { return font_; }
  const std::optional<Color>& textColor() const { return textColor_; }
  const std::optional<Color>& textBackgroundColor() const { return textBackgroundColor_; }
  NSTextAlignment textAlignment() const { return textAlignment_; }
  const std::string& placeholder() const { return placeholder_; }
  const std::optional<Color>& placeholderColor() const { return placeholderColor_; }
  const std::optional<Color>& tintColor() const { return tintColor_; }
  UITextField::BorderStyle borderStyle() const { return borderStyle_; }
  bool clearsOnInsertion() const { return clearsOnInsertion_; }
  bool clearsOnBeginEditing() const { return clearsOnBeginEditing_; }
  UITextAutocapitalizationType autocapitalizationType() const { return autocapitalizationType_; }
  UITextAutocorrectionType autocorrectionType() const { return autocorrectionType_; }
  UIKeyboardType keyboardType() const { return keyboardType_; }
  UITextField::ViewMode clearButtonMode() const { return clearButtonMode_; }
  UITextField::ViewMode leftViewMode() const { return leftViewMode_; }
  UITextField::ViewMode rightViewMode() const { return rightViewMode_; }
  UITextSpellCheckingType spellCheckingType() const { return spellCheckingType_; }

  // MARK: UIViewRepresentable

  std::shared_ptr<void> makeCoordinator() const override;
  // A UISecurableTextField showing the bound text, hugging its height; the
  // other settings come with the first update.
  std::shared_ptr<UIView> makeUIView(Context& context) const override;
  // Assigns only the settings that differ from the field's, secure entry
  // first, so that an update that changes nothing touches nothing.
  void updateUIView(UIView& view, Context& context) const override;

 private:
  void updateAttributedPlaceholder();

  Binding<std::string> text_;
  bool isSecure_ = false;
  std::optional<UIFont> font_;
  std::optional<Color> textColor_;
  std::optional<Color> textBackgroundColor_;
  NSTextAlignment textAlignment_ = NSTextAlignment::natural;
  std::string placeholder_;
  std::optional<Color> placeholderColor_;
  std::optional<Color> tintColor_;
  UITextField::BorderStyle borderStyle_ = UITextField::BorderStyle::none;
  bool clearsOnInsertion_ = false;
  bool clearsOnBeginEditing_ = false;
  UITextAutocapitalizationType autocapitalizationType_ = UITextAutocapitalizationType::none;
  UITextAutocorrectionType autocorrectionType_ = UITextAutocorrectionType::defaultType;
  UIKeyboardType keyboardType_ = UIKeyboardType::defaultType;
  UITextField::ViewMode clearButtonMode_ = UITextField::ViewMode::whileEditing;
  UITextField::ViewMode leftViewMode_ = UITextField::ViewMode::never;
  UITextField::ViewMode rightViewMode_ = UITextField::ViewMode::never;
  UITextSpellCheckingType spellCheckingType_ = UITextSpellCheckingType::defaultType;

  // Derived when a setting changes, read by the update.
  std::optional<NSAttributedString> attributedPlaceholder_;
  std::optional<UIColor> uiTextBackgroundColor_;
  std::optional<UIColor> uiTextColor_;
  std::optional<UIColor> uiTintColor_;
};

// The field's delegate: writes every accepted edit, and the clear button's
// empty text, into the binding before the field shows the change, and ends
// editing on the return key.
class SecurableTextField::Coordinator : public NSObject, public UITextFieldDelegate {
 public:
  explicit Coordinator(Binding<std::string> text);

  // The binding itself (the entered text is `text().get()`).
  virtual const Binding<std::string>& text() const { return text_; }
  // Makes this coordinator the field's delegate (held weakly by the field).
  virtual void setup(UITextField& textField);

  // Refuses an edit of a field without a text, or whose range does not lie
  // on the field's text; otherwise writes the edited text into the binding.
  bool shouldChangeCharactersIn(UITextField& textField, NSRange range,
                                const std::string& replacement) override;
  bool textFieldShouldClear(UITextField& textField) override;
  // Ends editing (the keyboard closes); nothing else happens.
  bool textFieldShouldReturn(UITextField& textField) override;

 private:
  // Writes the binding, then keeps the value.
  void setCurrentText(std::string text);

  Binding<std::string> text_;
  std::string currentText_;
};

// Design-time harness: a styled field bound to its own state, above a text
// that echoes the value.
class TestSecurableTextFieldView : public View {
 public:
  explicit TestSecurableTextFieldView(bool isSecure, std::string initialText = "")
      : isSecure(isSecure), text_(this, std::move(initialText)) {}
  AnyView body() const override;

  bool isSecure;

 private:
  State<std::string> text_;
};

// Design-time sample: a plain and a secure harness.
struct SecurableTextField_Previews {
  static AnyView previews();
};
