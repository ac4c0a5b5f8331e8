#include "VellomarMobile/Configuration/DeclarativeFonts.h"

namespace DeclarativeFonts {

const Font& textTitle() {
  static const Font font(Fonts::textTitle());
  return font;
}

const Font& textSubtitle() {
  static const Font font(Fonts::textSubtitle());
  return font;
}

const Font& textEntry() {
  static const Font font(Fonts::textEntry());
  return font;
}

const Font& loginTitle() {
  static const Font font(Fonts::loginTitle());
  return font;
}

const Font& loginField() {
  static const Font font(Fonts::loginField());
  return font;
}

const Font& pinPadCaption() {
  static const Font font(Fonts::pinPadCaption());
  return font;
}

const Font& pinPadDigit() {
  static const Font font(Fonts::pinPadDigit());
  return font;
}

const Font& alertText() {
  static const Font font(Fonts::alertText());
  return font;
}

const Font& alertHighlight() {
  static const Font font(Fonts::alertHighlight());
  return font;
}

const Font& homeTabTitle() {
  static const Font font(Fonts::homeTabTitle());
  return font;
}

const Font& tasksTitleMonth() {
  static const Font font(Fonts::tasksTitleMonth());
  return font;
}

const Font& tasksTitleYear() {
  static const Font font(Fonts::tasksTitleYear());
  return font;
}

const Font& dashboardToolbarTitle() {
  static const Font font(Fonts::dashboardToolbarTitle());
  return font;
}

const Font& dashboardSubtitle() {
  static const Font font(Fonts::dashboardSubtitle());
  return font;
}

const Font& dashboardPanelGroupTitle() {
  static const Font font(Fonts::dashboardPanelGroupTitle());
  return font;
}

const Font& dashboardPanelNumber() {
  static const Font font(Fonts::dashboardPanelNumber());
  return font;
}

const Font& dashboardPanelTitle() {
  static const Font font(Fonts::dashboardPanelTitle());
  return font;
}

const Font& dashboardPanelTrend() {
  static const Font font(Fonts::dashboardPanelTrend());
  return font;
}

const Font& settingsSectionTitle() {
  static const Font font(Fonts::settingsSectionTitle());
  return font;
}

const Font& settingsOptionTitle() {
  static const Font font(Fonts::settingsOptionTitle());
  return font;
}

const Font& settingsOptionSubtitle() {
  static const Font font(Fonts::settingsOptionSubtitle());
  return font;
}

const Font& calendarDay() {
  static const Font font(Fonts::calendarDay());
  return font;
}

const Font& calendarDate() {
  static const Font font(Fonts::calendarDate());
  return font;
}

const Font& carouselMenuTitle() {
  static const Font font(Fonts::carouselMenuTitle());
  return font;
}

const Font& popupTitle() {
  static const Font font(Fonts::popupTitle());
  return font;
}

const Font& stageTitle() {
  static const Font font(Fonts::stageTitle());
  return font;
}

const Font& cardTitle() {
  static const Font font(Fonts::cardTitle());
  return font;
}

const Font& cardSubtitle() {
  static const Font font(Fonts::cardSubtitle());
  return font;
}

const Font& cardButton() {
  static const Font font(Fonts::cardButton());
  return font;
}

const Font& cardNavigationLink() {
  static const Font font(Fonts::cardNavigationLink());
  return font;
}

const Font& selectorTitle() {
  static const Font font(Fonts::selectorTitle());
  return font;
}

const Font& selectorSubtitle() {
  static const Font font(Fonts::selectorSubtitle());
  return font;
}

const Font& listSectionHeader() {
  static const Font font(Fonts::listSectionHeader());
  return font;
}

const Font& backButton() {
  static const Font font(Fonts::backButton());
  return font;
}

}  // namespace DeclarativeFonts
