#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/AnyView.h"
#include "Platform/DeclarativeUI/Color.h"
#include "Platform/DeclarativeUI/Font.h"
#include "Platform/Foundation/String.h"

// A key of the app's strings tables, with the values its format takes
// ("%lld", "%@"): the platform's `LocalizedStringKey`.
struct LocalizedStringKey {
  std::string key;
  std::vector<FormatArgument> arguments;

  LocalizedStringKey(const char* key) : key(key) {}  // NOLINT(google-explicit-constructor)
  explicit LocalizedStringKey(std::string key, std::vector<FormatArgument> arguments = {})
      : key(std::move(key)), arguments(std::move(arguments)) {}
};

// Text in one or more styled runs. As on the platform, a string literal is a
// localisation key (looked up in the main bundle's strings table, the key
// itself when missing) and a std::string is shown as it stands:
//
//   Text("settingsview-logout")              // localised
//   Text(user.name)                          // verbatim
//   Text(title).bold() + Text(" ") + Text(subtitle).foregroundColor(Color::gray())
//
// The modifiers here style the text itself and keep it a Text, so that
// styled texts concatenate; the view modifiers of AnyView apply too.
class Text : public AnyView {
 public:
  // One styled piece of a text.
  struct Run {
    std::string string;
    std::optional<Font> font;
    std::optional<Font::Weight> weight;
    bool italic = false;
    std::optional<Color> color;
    std::optional<CGFloat> kerning;
    std::optional<CGFloat> baselineOffset;
    bool strikethrough = false;
    std::optional<Color> strikethroughColor;
    bool underline = false;
    std::optional<Color> underlineColor;
  };

  Text(const char* key);  // NOLINT(google-explicit-constructor)
  Text(const LocalizedStringKey& key, const std::string& table = {});  // NOLINT
  Text(std::string verbatim);  // NOLINT(google-explicit-constructor)
  static Text verbatim(std::string string);
  explicit Text(std::vector<Run> runs);

  Text font(const Font& font) const;
  Text fontWeight(Font::Weight weight) const;
  Text bold() const { return fontWeight(Font::Weight::bold); }
  Text italic() const;
  Text foregroundColor(const Color& color) const;
  Text kerning(CGFloat kerning) const;
  Text baselineOffset(CGFloat offset) const;
  Text strikethrough(bool active = true, std::optional<Color> color = std::nullopt) const;
  Text underline(bool active = true, std::optional<Color> color = std::nullopt) const;

  friend Text operator+(const Text& a, const Text& b);

  const std::vector<Run>& runs() const { return runs_; }
  // The text shown, without styles.
  std::string string() const;

 private:
  template <class Change>
  Text changingRuns(Change change) const;
  std::vector<Run> runs_;
};
