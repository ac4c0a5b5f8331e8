/*
 * Adds chain steps for text views, text fields and search bars, on top of the attributed-text
 * steps from FluentLabel.h. A search bar wraps a text field, so some steps go to that inner field
 * and others to the bar itself. The private textField() hides this difference for steps that serve
 * both. The using declarations keep the inherited colour and tint steps visible beside the
 * overloads here.
 */
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/UISearchBar.h"
#include "Platform/UI/UITextField.h"
#include "Platform/UI/UITextView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/SelfSizingTextView.h"

// The chain steps of text views, text fields and search bars (see
// Fluent.h).
template <class T, class Self>
class FluentTextInputSteps : public FluentTextSteps<T, Self> {
 public:
  using FluentViewSteps<T, Self>::withTextColor;
  using FluentViewSteps<T, Self>::withTintColor;

  // Colours the text of the bar's inner field. Text fields and text views use the inherited step.
  Self& withTextColor(std::optional<UIColor> color) requires std::derived_from<T, UISearchBar> {
    this->target().searchTextField()->setTextColor(color);
    return this->self();
  }
  // Call this before withPlaceholderColor, which reads the placeholder at that moment and builds a
  // coloured copy. With no placeholder set yet, the copy is an empty string.
  Self& withPlaceholder(std::string placeholder) requires std::derived_from<T, UITextField> ||
      std::derived_from<T, UISearchBar> || std::derived_from<T, SelfSizingTextView> {
    this->target().setPlaceholder(std::move(placeholder));
    return this->self();
  }
  // The current placeholder text in the colour.
  Self& withPlaceholderColor(const UIColor& color) requires std::derived_from<T, UITextField> ||
      std::derived_from<T, UISearchBar> {
    NSAttributedString placeholder(this->target().placeholder().value_or(""),
                                   {{NSAttributedString::Key::foregroundColor, color}});
    textField().setAttributedPlaceholder(placeholder);
    return this->self();
  }
  // The self-sizing text view has its own attributed placeholder, so this overload sets it on the
  // view directly and does not go through textField().
  Self& withPlaceholderColor(
      const UIColor& color) requires std::derived_from<T, SelfSizingTextView> {
    auto& view = this->target();
    view.setAttributedPlaceholder(NSAttributedString(
        view.placeholder().value_or(""), {{NSAttributedString::Key::foregroundColor, color}}));
    return this->self();
  }
  Self& withInputAccessoryView(std::shared_ptr<UIView> view) requires
      std::derived_from<T, UITextView> || std::derived_from<T, UITextField> {
    this->target().setInputAccessoryView(std::move(view));
    return this->self();
  }
  Self& withEditable(bool editable) requires std::derived_from<T, UITextView> {
    this->target().setEditable(editable);
    return this->self();
  }
  Self& withTextBackgroundColor(const UIColor& color) requires std::derived_from<T, UITextField> {
    this->target().setBackgroundColor(color);
    return this->self();
  }
  // Reaches the inner field, so only the area behind the typed text changes and not the bar around
  // it.
  Self& withSearchBackgroundColor(const UIColor& color) requires std::derived_from<T, UISearchBar> {
    this->target().searchTextField()->setBackgroundColor(color);
    return this->self();
  }
  // Tints the field's left and right views; the field's own tint stays.
  Self& withTintColor(const UIColor& color) requires std::derived_from<T, UITextField> ||
      std::derived_from<T, UISearchBar> {
    auto& field = textField();
    if (field.leftView()) field.leftView()->setTintColor(color);
    if (field.rightView()) field.rightView()->setTintColor(color);
    return this->self();
  }
  // Fields and search bars both offer this setter, as they do for correction and spell checking,
  // so these steps call the target directly.
  Self& withAutoCapitalizationType(UITextAutocapitalizationType type) requires
      std::derived_from<T, UITextField> || std::derived_from<T, UISearchBar> {
    this->target().setAutocapitalizationType(type);
    return this->self();
  }
  Self& withAutoCorrectionType(UITextAutocorrectionType type) requires
      std::derived_from<T, UITextField> || std::derived_from<T, UISearchBar> {
    this->target().setAutocorrectionType(type);
    return this->self();
  }
  Self& withSpellCheckingType(UITextSpellCheckingType type) requires
      std::derived_from<T, UITextField> || std::derived_from<T, UISearchBar> {
    this->target().setSpellCheckingType(type);
    return this->self();
  }
  Self& withClearButtonMode(UITextField::ViewMode mode) requires std::derived_from<T, UITextField> {
    this->target().setClearButtonMode(mode);
    return this->self();
  }
  Self& withBarStyle(UISearchBar::Style style) requires std::derived_from<T, UISearchBar> {
    this->target().setSearchBarStyle(style);
    return this->self();
  }
  Self& withPrompt(std::string prompt) requires std::derived_from<T, UISearchBar> {
    this->target().setPrompt(std::move(prompt));
    return this->self();
  }

 private:
  // Returns the field that really holds the text: the inner one of a search bar, or the target
  // itself. Only steps limited to fields and search bars may call it, since a text view is not a
  // UITextField.
  UITextField& textField() {
    // This must be if constexpr: the branch not taken is dropped for the given T, so a plain text
    // field is not asked for searchTextField(), nor a search bar returned as a UITextField.
    if constexpr (std::derived_from<T, UISearchBar>) {
      return *this->target().searchTextField();
    } else {
      return this->target();
    }
  }
};

// Text views are matched here and not by the scroll view overload, so their chain has the text
// steps but not those of FluentScrollViewSteps.
template <class T>
requires std::derived_from<T, UITextView> || std::derived_from<T, UITextField> ||
    std::derived_from<T, UISearchBar>
        FluentChain<T, FluentTextInputSteps> fluent(std::shared_ptr<T> object) {
  return FluentChain<T, FluentTextInputSteps>(std::move(object));
}
