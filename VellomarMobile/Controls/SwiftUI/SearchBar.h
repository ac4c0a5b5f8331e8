#pragma once

#include <memory>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/DeclarativeUI/Representable.h"
#include "Platform/Dispatch/NSObject.h"
#include "Platform/UI/UISearchBar.h"

// The platform's search bar in a declarative view. The owner binds the
// search text, which flows both ways (the owner's value is shown at every
// update; every change the user makes is written back), and a focus flag,
// which the bar only reports: true while its field is being edited. Setting
// the flag from outside neither raises nor dismisses the keyboard.
//
// The look chains; each setting returns a changed copy and the last one
// for a setting wins:
//
//   SearchBar(query_.binding(), isSearching_.binding())
//       .searchPlaceholder(localized("searchesview-search-placeholder"))
//       .searchBarStyle(UISearchBar::Style::prominent)
//
// Placeholder and prompt are shown as given (callers localise them).
class SearchBar : public UIViewRepresentable {
 public:
  class Coordinator;

  SearchBar(Binding<std::string> text, Binding<bool> focused);

  // MARK: Settings

  SearchBar searchBarStyle(UISearchBar::Style style) const;
  SearchBar searchPlaceholder(std::string placeholder) const;
  // The colour of the placeholder only, never of the typed text.
  SearchBar searchPlaceholderColor(const Color& color) const;
  SearchBar searchBackgroundColor(const Color& color) const;
  // The tint of the field's left and right views (the search icon), never
  // of the bar itself.
  SearchBar searchTintColor(const Color& color) const;
  SearchBar searchTextColor(const Color& color) const;
  SearchBar searchAutoCapitalizationType(UITextAutocapitalizationType type) const;
  SearchBar searchAutoCorrectionType(UITextAutocorrectionType type) const;
  SearchBar searchPrompt(std::string prompt) const;

  // MARK: What is set

  const Binding<std::string>& text() const { return text_; }
  const Binding<bool>& focused() const { return focused_; }
  UISearchBar::Style searchBarStyle() const { return searchBarStyle_; }
  const std::string& searchPlaceholder() const { return searchPlaceholder_; }
  const Color& searchPlaceholderColor() const { return searchPlaceholderColor_; }
  const Color& searchBackgroundColor() const { return searchBackgroundColor_; }
  const Color& searchTintColor() const { return searchTintColor_; }
  const Color& searchTextColor() const { return searchTextColor_; }
  UITextAutocapitalizationType searchAutoCapitalizationType() const {
    return searchAutoCapitalizationType_;
  }
  UITextAutocorrectionType searchAutoCorrectionType() const { return searchAutoCorrectionType_; }
  const std::string& searchPrompt() const { return searchPrompt_; }

  // MARK: UIViewRepresentable

  std::shared_ptr<void> makeCoordinator() const override;
  std::shared_ptr<UIView> makeUIView(Context& context) const override;
  // Applies the bound text and every setting afresh.
  void updateUIView(UIView& view, Context& context) const override;

 private:
  Binding<std::string> text_;
  Binding<bool> focused_;
  UISearchBar::Style searchBarStyle_ = UISearchBar::Style::minimal;
  std::string searchPlaceholder_;
  Color searchPlaceholderColor_;
  Color searchBackgroundColor_;
  Color searchTintColor_;
  Color searchTextColor_;
  UITextAutocapitalizationType searchAutoCapitalizationType_ = UITextAutocapitalizationType::none;
  UITextAutocorrectionType searchAutoCorrectionType_ = UITextAutocorrectionType::no;
  std::string searchPrompt_;
};

// The search bar's delegate: writes the user's edits into the text binding
// and the start and end of editing into the focus binding. It keeps the
// bindings it was made with.
class SearchBar::Coordinator : public NSObject, public UISearchBarDelegate {
 public:
  Coordinator(Binding<std::string> text, Binding<bool> focused)
      : text_(std::move(text)), focused_(std::move(focused)) {}

  virtual const Binding<std::string>& text() const { return text_; }
  virtual const Binding<bool>& focused() const { return focused_; }

  void textDidChange(UISearchBar& searchBar, const std::string& searchText) override;
  void searchBarTextDidBeginEditing(UISearchBar& searchBar) override;
  void searchBarTextDidEndEditing(UISearchBar& searchBar) override;

 private:
  Binding<std::string> text_;
  Binding<bool> focused_;
};
