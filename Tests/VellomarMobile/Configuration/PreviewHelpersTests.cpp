/*
 * Hosts what the preview helpers return in a window and reads back two things: the display names
 * collected through a preference, and the environment values that reach the shown texts.
 * HostedPreview does the hosting and keeps both readable for as long as it lives. BundleFolder
 * supplies a bundle with a known set of localisations, so that the locale list can be checked
 * without depending on the app's own. Names and environment entries are matched by position: one
 * preview per locale first, the dark theme last.
 */
#include "VellomarMobile/Configuration/PreviewHelpers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/Testing/ViewInspection.h"
#include "Platform/UI/UIWindow.h"

namespace {

namespace fs = std::filesystem;

// A preview hosted the way the canvas shows it, with the names its previews
// give themselves.
struct HostedPreview {
  // Members are initialised in the order they are declared, so `names` and `window` already exist
  // when `host` is built. The callback captures a copy of the shared pointer instead of `this`, so
  // it does not depend on the address of this object.
  explicit HostedPreview(const AnyView& preview)
      : host(std::make_shared<HostingView>(preview.onPreferenceChange<PreviewDisplayNameKey>(
            [names = names](const std::vector<std::string>& value) { *names = value; }))) {
    host->setFrame(window->bounds());
    window->addSubview(host);
    window->layoutIfNeeded();
  }

  // The environment the shown texts get, one entry per text in tree order.
  template <class Key>
  std::vector<typename Key::Value> environmentOfTexts() const {
    std::vector<typename Key::Value> values;
    for (const auto& node : DeclarativeTesting::findNodes(*host, "Text")) {
      values.push_back(node->context().environment.get<Key>());
    }
    return values;
  }

  std::shared_ptr<std::vector<std::string>> names = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<HostingView> host;
};

class BundleFolder {
 public:
  // The process id keeps test processes that run side by side apart, but two BundleFolder objects
  // alive at once in one process would share a folder, and the second would empty it. Clearing
  // first drops what an earlier process with the same id may have left.
  explicit BundleFolder(const std::vector<std::string>& localizations)
      : path_(fs::temp_directory_path() / ("preview-bundle-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    for (const auto& name : localizations) fs::create_directories(path_ / (name + ".lproj"));
  }
  ~BundleFolder() { fs::remove_all(path_); }
  Bundle bundle() const { return Bundle(path_); }

 private:
  fs::path path_;
};

std::vector<std::string> identifiers(const std::vector<Locale>& locales) {
  std::vector<std::string> result;
  for (const auto& locale : locales) result.push_back(locale.identifier());
  return result;
}

TEST(PreviewHelpers, LocalesAreTheBundlesLocalisationsWithoutTheBase) {
  EXPECT_EQ(identifiers(localesOf(BundleFolder({"Base"}).bundle())), std::vector<std::string>{});
  // The temporary folder lives until the whole comparison has been evaluated, so it still exists
  // while localesOf reads it. Both spellings of the base are dropped, and the rest comes sorted:
  // "fr" is created before "en" but is expected after it.
  EXPECT_EQ(identifiers(localesOf(BundleFolder({"fr", "Base", "en", "base"}).bundle())),
            (std::vector<std::string>{"en", "fr"}));
  EXPECT_EQ(&allLocales(), &allLocales());
}

TEST(PreviewHelpers, PresetsShowEveryLocaleThenTheDarkTheme) {
  const HostedPreview shown(previewPresets(Text(std::string("sample"))));

  std::vector<std::string> expectedNames;
  for (const auto& locale : allLocales()) expectedNames.push_back("Locale: " + locale.identifier());
  ASSERT_FALSE(expectedNames.empty());  // the app has at least one localisation
  expectedNames.push_back("Dark Theme");
  EXPECT_EQ(*shown.names, expectedNames);

  std::vector<std::string> expectedLocales = identifiers(allLocales());
  // The dark preview leaves the locale alone, so its text sees the current one. With the locales
  // en and fr, three texts are expected: en, fr and the current locale.
  expectedLocales.push_back(Locale::current().identifier());
  EXPECT_EQ(identifiers(shown.environmentOfTexts<LocaleKey>()), expectedLocales);
  const auto schemes = shown.environmentOfTexts<ColorSchemeKey>();
  ASSERT_EQ(schemes.size(), expectedNames.size());
  EXPECT_EQ(schemes.back(), ColorScheme::dark);
  EXPECT_EQ(schemes.front(), ColorScheme::light);
}

TEST(PreviewHelpers, SingleVariantsChangeOneValueAndNameIt) {
  const Text sample(std::string("sample"));
  {
    const HostedPreview shown(previewContentSize(sample, ContentSizeCategory::extraLarge));
    EXPECT_EQ(*shown.names, std::vector<std::string>{"Content Size Category: extraLarge"});
    EXPECT_EQ(shown.environmentOfTexts<ContentSizeCategoryKey>(),
              std::vector{ContentSizeCategory::extraLarge});
  }
  {
    const HostedPreview shown(previewRightToLeft(sample));
    EXPECT_EQ(*shown.names, std::vector<std::string>{"Right to Left"});
    EXPECT_EQ(shown.environmentOfTexts<LayoutDirectionKey>(),
              std::vector{LayoutDirection::rightToLeft});
  }
  {
    // Counts how often the content closure runs; hosting and laying out the preview must call it
    // exactly once.
    int builds = 0;
    const HostedPreview shown(FontPreview(Font::title(), [&] {
      ++builds;
      return sample;
    }));
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(*shown.names, std::vector<std::string>{"Font"});
    EXPECT_EQ(shown.environmentOfTexts<FontKey>(), std::vector<std::optional<Font>>{Font::title()});
  }
}

}  // namespace
