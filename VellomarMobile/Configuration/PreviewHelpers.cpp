/*
 * Builds named variants of one view, overriding a single environment value in each. A `preview...`
 * function hands its view to a wrapper through a builder, and the wrapper's `body` sets the value
 * and attaches a display name as a preference. The locale wrapper repeats this for each entry of a
 * list that is read from the main bundle on first use and then shared.
 */
#include "VellomarMobile/Configuration/PreviewHelpers.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// The length counts too: "Base" matches, "base-x" does not. Only the identifier is lowercased, so
// the constant has to stay in lower case.
bool isBaseLocalization(const std::string& identifier) {
  static constexpr std::string_view base = "base";
  return std::equal(
      identifier.begin(), identifier.end(), base.begin(), base.end(),
      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

std::string description(ContentSizeCategory category) {
  // Looked up by enumerator value, so the order must follow `ContentSizeCategory`: `large` is 3
  // and gives "large". A value past the last entry makes `at` throw `std::out_of_range`.
  static constexpr std::array<const char*, 12> names = {
      "extraSmall",
      "small",
      "medium",
      "large",
      "extraLarge",
      "extraExtraLarge",
      "extraExtraExtraLarge",
      "accessibilityMedium",
      "accessibilityLarge",
      "accessibilityExtraLarge",
      "accessibilityExtraExtraLarge",
      "accessibilityExtraExtraExtraLarge",
  };
  return names.at(static_cast<std::size_t>(category));
}

AnyView previewDisplayName(const AnyView& view, std::string name) {
  return view.preference<PreviewDisplayNameKey>({std::move(name)});
}

std::vector<Locale> localesOf(const Bundle& bundle) {
  std::vector<Locale> locales;
  for (const std::string& identifier : bundle.localizations()) {
    if (!isBaseLocalization(identifier)) locales.emplace_back(identifier);
  }
  return locales;
}

const std::vector<Locale>& allLocales() {
  // Initialised on the first call; localisations that change later are not picked up.
  static const std::vector<Locale> locales = localesOf(*Bundle::main());
  return locales;
}

AnyView LocalePreview::body() const {
  // The view is captured by value, so the row closure does not depend on this wrapper staying
  // alive.
  return ForEach(allLocales(), &Locale::identifier, [preview = preview](const Locale& locale) {
    return previewDisplayName(preview.environment<LocaleKey>(locale),
                              "Locale: " + locale.identifier());
  });
}

AnyView ContentSizeCategoryPreview::body() const {
  return previewDisplayName(preview.environment<ContentSizeCategoryKey>(sizeCategory),
                            "Content Size Category: " + description(sizeCategory));
}

AnyView FontPreview::body() const {
  return previewDisplayName(preview.environment<FontKey>(font), "Font");
}

AnyView DarkThemePreview::body() const {
  return previewDisplayName(preview.environment<ColorSchemeKey>(ColorScheme::dark), "Dark Theme");
}

AnyView RightToLeftPreview::body() const {
  return previewDisplayName(preview.environment<LayoutDirectionKey>(LayoutDirection::rightToLeft),
                            "Right to Left");
}

AnyView previewSupportedLocales(const AnyView& view) {
  // Capturing by reference is enough because the constructor runs the builder at once and keeps
  // only the resulting view.
  return LocalePreview([&view] { return view; });
}

AnyView previewDarkTheme(const AnyView& view) {
  return DarkThemePreview([&view] { return view; });
}

AnyView previewRightToLeft(const AnyView& view) {
  return RightToLeftPreview([&view] { return view; });
}

AnyView previewContentSize(const AnyView& view, ContentSizeCategory category) {
  return ContentSizeCategoryPreview(category, [&view] { return view; });
}

AnyView previewPresets(const AnyView& view) {
  return Group({previewSupportedLocales(view), previewDarkTheme(view)});
}
