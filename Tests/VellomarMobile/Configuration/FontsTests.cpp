/*
 * Checks the font styles against literal system fonts and the mapping from numeric weights to
 * platform weights. The expected sizes and weights are written out here, so changing a listed
 * style means changing its row too.
 */
#include <gtest/gtest.h>

#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"

namespace {

// Only the nine exact hundreds from 100 to 900 have their own weight. Anything else gives regular
// without rounding: 650 becomes neither semibold nor bold, and 0, -400 and 1000 are not clamped to
// the nearest end.
TEST(Fonts, NumericWeights) {
  const struct {
    int number;
    UIFont::Weight weight;
  } cases[] = {
      {100, UIFont::Weight::ultraLight()}, {200, UIFont::Weight::thin()},
      {300, UIFont::Weight::light()},      {400, UIFont::Weight::regular()},
      {500, UIFont::Weight::medium()},     {600, UIFont::Weight::semibold()},
      {700, UIFont::Weight::bold()},       {800, UIFont::Weight::heavy()},
      {900, UIFont::Weight::black()},      {650, UIFont::Weight::regular()},
      {0, UIFont::Weight::regular()},      {-400, UIFont::Weight::regular()},
      {1000, UIFont::Weight::regular()},
  };
  for (const auto& c : cases) EXPECT_EQ(Fonts::weight(c.number), c.weight) << c.number;
}

TEST(Fonts, StylesAreSharedAndFixed) {
  // Comparing addresses shows that the style is one shared object.
  EXPECT_EQ(&Fonts::textEntry(), &Fonts::textEntry());
  EXPECT_EQ(Fonts::textEntry(), UIFont::systemFont(17, UIFont::Weight::regular()));
  EXPECT_EQ(Fonts::dashboardPanelNumber(), UIFont::systemFont(48, UIFont::Weight::semibold()));
  EXPECT_EQ(Fonts::backButton(), UIFont::systemFont(17));
  // The initials of a medium avatar are half its diameter.
  EXPECT_EQ(Fonts::avatarM().pointSize(), Sizes::avatarM / 2);
}

// A few styles as views have always set them.
TEST(Fonts, StylesKeepTheirSizesAndWeights) {
  const struct {
    const char* name;
    const UIFont& style;
    UIFont expected;
  } cases[] = {
      {"textCaption", Fonts::textCaption(), UIFont::systemFont(12, UIFont::Weight::regular())},
      {"cardPriority", Fonts::cardPriority(), UIFont::systemFont(14, UIFont::Weight::regular())},
      {"actionSheetCancel", Fonts::actionSheetCancel(),
       UIFont::systemFont(20, UIFont::Weight::medium())},
      {"tasksTitleMonth", Fonts::tasksTitleMonth(), UIFont::systemFont(28, UIFont::Weight::bold())},
      {"avatarM", Fonts::avatarM(), UIFont::systemFont(24, UIFont::Weight::regular())},
  };
  for (const auto& c : cases) EXPECT_EQ(c.style, c.expected) << c.name;
}

}  // namespace
