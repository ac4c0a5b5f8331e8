/*
 * Wraps the platform's search bar so that declarative code can set its look and share its text.
 * The chained settings only change copies of the value; nothing reaches the platform view until an
 * update writes the bound text and the settings onto it. In the other direction the coordinator,
 * installed as the delegate when the bar is made, turns editing events into writes to the two
 * bindings.
 */
#include "VellomarMobile/Controls/SwiftUI/SearchBar.h"

#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Controls/SwiftUI/ViewSettings.h"

// The four colours start from the app's palette, so an update has a colour to apply even when the
// owner chains no settings.
SearchBar::SearchBar(Binding<std::string> text, Binding<bool> focused)
    : text_(std::move(text)),
      focused_(std::move(focused)),
      searchPlaceholderColor_(DeclarativeColors::searchBarPlaceholder()),
      searchBackgroundColor_(DeclarativeColors::searchBarBackgroundColor()),
      searchTintColor_(DeclarativeColors::searchBarTintColor()),
      searchTextColor_(DeclarativeColors::searchBarTextColor()) {}

// Like the settings below, this works on a copy made by withSetting and leaves the value it is
// called on unchanged, so the result must be used.
SearchBar SearchBar::searchBarStyle(UISearchBar::Style style) const {
  return withSetting(*this, &SearchBar::searchBarStyle_, style);
}

SearchBar SearchBar::searchPlaceholder(std::string placeholder) const {
  return withSetting(*this, &SearchBar::searchPlaceholder_, std::move(placeholder));
}

SearchBar SearchBar::searchPlaceholderColor(const Color& color) const {
  return withSetting(*this, &SearchBar::searchPlaceholderColor_, color);
}

SearchBar SearchBar::searchBackgroundColor(const Color& color) const {
  return withSetting(*this, &SearchBar::searchBackgroundColor_, color);
}

SearchBar SearchBar::searchTintColor(const Color& color) const {
  return withSetting(*this, &SearchBar::searchTintColor_, color);
}

SearchBar SearchBar::searchTextColor(const Color& color) const {
  return withSetting(*this, &SearchBar::searchTextColor_, color);
}

SearchBar SearchBar::searchAutoCapitalizationType(UITextAutocapitalizationType type) const {
  return withSetting(*this, &SearchBar::searchAutoCapitalizationType_, type);
}

SearchBar SearchBar::searchAutoCorrectionType(UITextAutocorrectionType type) const {
  return withSetting(*this, &SearchBar::searchAutoCorrectionType_, type);
}

SearchBar SearchBar::searchPrompt(std::string prompt) const {
  return withSetting(*this, &SearchBar::searchPrompt_, std::move(prompt));
}

std::shared_ptr<void> SearchBar::makeCoordinator() const {
  // The coordinator gets copies of both bindings, so it can write to the owner's state without
  // referring to this view value.
  return std::make_shared<Coordinator>(text_, focused_);
}

std::shared_ptr<UIView> SearchBar::makeUIView(Context& context) const {
  auto searchBar = std::make_shared<UISearchBar>(CGRect{0, 0, 0, 0});
  // The context holds the coordinator with its type erased. The cast must name exactly the type
  // made in makeCoordinator, because nothing checks it at run time.
  searchBar->setDelegate(std::static_pointer_cast<Coordinator>(context.coordinator));
  return searchBar;
}

void SearchBar::updateUIView(UIView& view, Context&) const {
  auto* searchBar = dynamic_cast<UISearchBar*>(&view);
  // A view of another type is left untouched.
  if (!searchBar) return;
  const auto& field = searchBar->searchTextField();
  searchBar->setText(text_.get());
  searchBar->setSearchBarStyle(searchBarStyle_);
  // The colour travels as an attribute of the string, which keeps it apart from the text colour
  // set on the field below.
  field->setAttributedPlaceholder(NSAttributedString(
      searchPlaceholder_,
      {{NSAttributedString::Key::foregroundColor, searchPlaceholderColor_.uiColor()}}));
  field->setBackgroundColor(searchBackgroundColor_.uiColor());
  // The caret takes the field's tint: drawn in the text's colour, it shows
  // on whatever the bar stands on, as the text does.
  field->setTintColor(searchTextColor_.uiColor());
  // The field may have no view on either side, so each is checked before it is tinted.
  if (field->leftView()) field->leftView()->setTintColor(searchTintColor_.uiColor());
  if (field->rightView()) field->rightView()->setTintColor(searchTintColor_.uiColor());
  field->setTextColor(searchTextColor_.uiColor());
  searchBar->setAutocapitalizationType(searchAutoCapitalizationType_);
  searchBar->setAutocorrectionType(searchAutoCorrectionType_);
  searchBar->setPrompt(searchPrompt_);
}

void SearchBar::Coordinator::textDidChange(UISearchBar&, const std::string& searchText) {
  // Passes on the whole text after the change, not just the typed part, so each write replaces the
  // bound value.
  text_.set(searchText);
}

void SearchBar::Coordinator::searchBarTextDidBeginEditing(UISearchBar&) {
  focused_.set(true);
}

void SearchBar::Coordinator::searchBarTextDidEndEditing(UISearchBar&) {
  focused_.set(false);
}
