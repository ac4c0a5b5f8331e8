#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Locale.h"

// Design-time previews of declarative views: wrappers that show a view under
// one changed environment value, each named for the preview canvas.
//
//   previewPresets(EmptySearchView(sample))   // every localisation, then dark

// The environment values the previews change.
enum class ColorScheme { light, dark };
enum class LayoutDirection { leftToRight, rightToLeft };
enum class ContentSizeCategory {
  extraSmall,
  small,
  medium,
  large,
  extraLarge,
  extraExtraLarge,
  extraExtraExtraLarge,
  accessibilityMedium,
  accessibilityLarge,
  accessibilityExtraLarge,
  accessibilityExtraExtraLarge,
  accessibilityExtraExtraExtraLarge,
};
// The category's name as written above ("extraLarge").
std::string description(ContentSizeCategory category);

struct LocaleKey {
  using Value = Locale;
  static Value defaultValue() { return Locale::current(); }
};
struct ColorSchemeKey {
  using Value = ColorScheme;
  static Value defaultValue() { return ColorScheme::light; }
};
struct LayoutDirectionKey {
  using Value = LayoutDirection;
  static Value defaultValue() { return LayoutDirection::leftToRight; }
};
struct ContentSizeCategoryKey {
  using Value = ContentSizeCategory;
  static Value defaultValue() { return ContentSizeCategory::large; }
};

// The names the previews inside a view give themselves, in tree order.
struct PreviewDisplayNameKey {
  using Value = std::vector<std::string>;
  static Value defaultValue() { return {}; }
  static void reduce(Value& value, const std::function<Value()>& nextValue) {
    const Value next = nextValue();
    value.insert(value.end(), next.begin(), next.end());
  }
};
AnyView previewDisplayName(const AnyView& view, std::string name);

// The locales of the bundle's localisations, in the bundle's order, without
// the base localisation.
std::vector<Locale> localesOf(const Bundle& bundle);
// The locales of the app's localisations, read from the main bundle once.
const std::vector<Locale>& allLocales();

using PreviewBuilder = std::function<AnyView()>;

// One preview per localisation of the app, named "Locale: <identifier>".
class LocalePreview : public View {
 public:
  explicit LocalePreview(const PreviewBuilder& builder) : preview(builder()) {}
  AnyView body() const override;

  AnyView preview;
};

// The view at a text size category.
class ContentSizeCategoryPreview : public View {
 public:
  ContentSizeCategoryPreview(ContentSizeCategory sizeCategory, const PreviewBuilder& builder)
      : preview(builder()), sizeCategory(sizeCategory) {}
  AnyView body() const override;

  AnyView preview;
  ContentSizeCategory sizeCategory;
};

// The view with another default font.
class FontPreview : public View {
 public:
  FontPreview(Font font, const PreviewBuilder& builder)
      : preview(builder()), font(std::move(font)) {}
  AnyView body() const override;

  AnyView preview;
  Font font;
};

// The view in the dark colour scheme.
class DarkThemePreview : public View {
 public:
  explicit DarkThemePreview(const PreviewBuilder& builder) : preview(builder()) {}
  AnyView body() const override;

  AnyView preview;
};

// The view laid out right to left.
class RightToLeftPreview : public View {
 public:
  explicit RightToLeftPreview(const PreviewBuilder& builder) : preview(builder()) {}
  AnyView body() const override;

  AnyView preview;
};

AnyView previewSupportedLocales(const AnyView& view);
AnyView previewDarkTheme(const AnyView& view);
AnyView previewRightToLeft(const AnyView& view);
AnyView previewContentSize(const AnyView& view, ContentSizeCategory category);
// The app's standard previews: every localisation, then the dark scheme.
AnyView previewPresets(const AnyView& view);
