/*
 * Checks the colour tokens at three levels: the hex constructor, the tokens built from palette
 * entries, aliases and opacity factors, and the JSON table that holds the entries. Comparisons
 * with == are used where two colours should come from the same source, and expectColor where
 * components are computed. The last test reads the table from disk, so it depends on the working
 * directory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/UI/UIColor.h"
#include "VellomarMobile/Configuration/Colors.h"

namespace {

// The tolerance absorbs floating-point rounding, yet is far below one 8-bit step, 1/255 or about
// 0.0039, so a neighbouring hex value still fails.
void expectColor(const UIColor& color, double red, double green, double blue, double alpha) {
  EXPECT_NEAR(color.redComponent(), red, 1e-9);
  EXPECT_NEAR(color.greenComponent(), green, 1e-9);
  EXPECT_NEAR(color.blueComponent(), blue, 1e-9);
  EXPECT_NEAR(color.alphaComponent(), alpha, 1e-9);
}

TEST(Colors, HexValues) {
  expectColor(Colors::hex(0x4B4B4B), 75 / 255.0, 75 / 255.0, 75 / 255.0, 1);
  // Each byte becomes one component: 0x18 is 24, 0x64 is 100 and 0xAB is 171, each divided by 255.
  // Alpha is 1 when no second argument is given.
  expectColor(Colors::hex(0x1864AB), 24 / 255.0, 100 / 255.0, 171 / 255.0, 1);
  // Only the lowest 24 bits count.
  EXPECT_EQ(Colors::hex(0x1FFFFFF), UIColor::white());
  expectColor(Colors::hex(0xCACFDB, 0.5), 202 / 255.0, 207 / 255.0, 219 / 255.0, 0.5);
}

TEST(Colors, OpacityFactorsScaleTheColour) {
  expectColor(Colors::alertOverlay(), 75 / 255.0, 75 / 255.0, 75 / 255.0, 0.6);
  // The factor multiplies the alpha the base token already has; it does not replace it.
  EXPECT_DOUBLE_EQ(Colors::cardShadow().alphaComponent(), Colors::shadow().alphaComponent() * 0.1);
  // Setting both alphas to 1 leaves only red, green and blue to compare.
  EXPECT_EQ(Colors::cardShadow().withAlphaComponent(1), Colors::shadow().withAlphaComponent(1));
  EXPECT_EQ(Colors::selectorTodayHighlight(), UIColor::clear());
}

TEST(Colors, TokensComeFromThePalette) {
  // An unresolved token is clear, and two clear tokens compare equal, so the test stops here if
  // the first one did not resolve.
  ASSERT_NE(Colors::brandPrimary(), UIColor::clear());
  EXPECT_EQ(Colors::brandPrimary(), UIColor::named("Blue60"));
  // Alias chains resolve to their end.
  EXPECT_EQ(Colors::actionButtonOutlineStroke(), UIColor::named("Blue60"));
  EXPECT_EQ(Colors::actionButtonOutlinePressedStroke(), UIColor::named("Blue80"));
  // Tokens sharing an entry are equal; different entries stay apart.
  EXPECT_EQ(Colors::backgroundPrimary(), Colors::textInverse());
  EXPECT_EQ(Colors::headerCardBackground(), Colors::cellBackground());
  EXPECT_EQ(Colors::alertInfo(), UIColor::named("BrandPrimary"));
  // The palette entry called BrandPrimary is not what the brandPrimary token uses; that token
  // takes Blue60.
  EXPECT_NE(Colors::alertInfo(), Colors::brandPrimary());
}

// A few tokens as views have always drawn them, through each way a token is
// made: a palette entry, a hex value, another token, an opacity factor.
TEST(Colors, TokensKeepTheirColours) {
  const struct {
    const char* name;
    const UIColor& token;
    UIColor expected;
  } cases[] = {
      {"commandBarSeparator", Colors::commandBarSeparator(), Colors::hex(0x09326C, 0.1)},
      {"textRecords", Colors::textRecords(), Colors::hex(0xFFFFFF, 0.7)},
      {"tabBarShadow", Colors::tabBarShadow(), Colors::hex(0x000000, 0.05)},
      {"searchRecordsPlaceholder", Colors::searchRecordsPlaceholder(), Colors::hex(0x6B778C, 0.5)},
      {"dashboardPanelNumber", Colors::dashboardPanelNumber(), Colors::hex(0x1864AB)},
      {"suggestedTaskCheckbox", Colors::suggestedTaskCheckbox(), Colors::hex(0xF9D38C)},
      {"taskSelectedText", Colors::taskSelectedText(), Colors::hex(0x1D7AFC)},
      {"documentWordIcon", Colors::documentWordIcon(), Colors::hex(0x1D7AFC)},
      {"selectorDayHasEvents", Colors::selectorDayHasEvents(), UIColor::clear()},
  };
  for (const auto& c : cases) {
    // A failure inside expectColor reports the same line for every row, so the trace adds the
    // token's name.
    SCOPED_TRACE(c.name);
    expectColor(c.token, c.expected.redComponent(), c.expected.greenComponent(),
                c.expected.blueComponent(), c.expected.alphaComponent());
  }
}

// Every palette entry a token names is in the resource table: a missing one
// would quietly make that token clear.
TEST(Colors, ResourceTableHoldsEveryEntryTheTokensName) {
  std::ifstream file("VellomarMobile/Resources/Colors.json");
  ASSERT_TRUE(file) << "run from the source tree's root";
  std::stringstream text;
  text << file.rdbuf();
  const nlohmann::json table = nlohmann::json::parse(text.str());
  // The macro reduces each palette row of the included list to its entry name, so a newly added
  // token is checked without editing this test. Entries shared by several tokens simply repeat.
  const char* const entries[] = {
#define VELLOMAR_COLOR_PALETTE(token, entry, opacity) entry,
#include "VellomarMobile/Configuration/ColorTokens.def"
  };
  for (const char* entry : entries) {
    // The first check looks in the file itself, the second asks the platform lookup that tokens
    // rely on. Neither stops the loop, so one run reports all the failing entries.
    EXPECT_TRUE(table.contains(entry)) << entry;
    EXPECT_TRUE(UIColor::named(entry)) << entry;
  }
}

}  // namespace
