/*
 * Checks that the declarative fonts and colours wrap the same values as the platform ones. Each
 * row pairs two accessors, which are called inside the loop to compare value and identity.
 */
#include <gtest/gtest.h>

#include <functional>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"

namespace {

TEST(DeclarativeTokens, FontsAreSharedTwinsOfThePlatformStyles) {
  const struct {
    std::function<const Font&()> twin;
    std::function<const UIFont&()> style;
  } cases[] = {
      {DeclarativeFonts::textTitle, Fonts::textTitle},
      {DeclarativeFonts::pinPadDigit, Fonts::pinPadDigit},
      {DeclarativeFonts::dashboardPanelNumber, Fonts::dashboardPanelNumber},
      {DeclarativeFonts::cardNavigationLink, Fonts::cardNavigationLink},
      {DeclarativeFonts::backButton, Fonts::backButton},
  };
  for (const auto& c : cases) {
    // Subtracting the array's start from the element's address gives the row's index, as the rows
    // have no names.
    SCOPED_TRACE(testing::Message() << "row " << &c - cases);
    EXPECT_EQ(c.twin().uiFont(), c.style());
    // Equal addresses mean both calls return one shared object, not a fresh copy.
    EXPECT_EQ(&c.twin(), &c.twin());
  }
}

TEST(DeclarativeTokens, ColorsAreSharedTwinsOfThePlatformTokens) {
  const struct {
    std::function<const Color&()> twin;
    std::function<const UIColor&()> token;
  } cases[] = {
      {DeclarativeColors::brandPrimary, Colors::brandPrimary},
      {DeclarativeColors::alertOverlay, Colors::alertOverlay},
      {DeclarativeColors::backgroundPrimary, Colors::backgroundPrimary},
      {DeclarativeColors::cardShadow, Colors::cardShadow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << &c - cases);
    EXPECT_EQ(c.twin().uiColor(), c.token());
    EXPECT_EQ(&c.twin(), &c.twin());
  }
  // A colour made from a number has no shared object to compare, so only its value is checked.
  EXPECT_EQ(DeclarativeColors::hex(0xCACFDB, 0.5).uiColor(), Colors::hex(0xCACFDB, 0.5));
}

}  // namespace
