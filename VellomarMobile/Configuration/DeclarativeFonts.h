#pragma once

#include "Platform/DeclarativeUI/Font.h"
#include "VellomarMobile/Configuration/Fonts.h"

// The styles of the type scale that declarative views use: each is the
// platform font of the same name in `Fonts` (same face, size and weight),
// made once on first use.
namespace DeclarativeFonts {

const Font& textTitle();
const Font& textSubtitle();
const Font& textEntry();
const Font& loginTitle();
const Font& loginField();
const Font& pinPadCaption();
const Font& pinPadDigit();
const Font& alertText();
const Font& alertHighlight();
const Font& homeTabTitle();
const Font& tasksTitleMonth();
const Font& tasksTitleYear();
const Font& dashboardToolbarTitle();
const Font& dashboardSubtitle();
const Font& dashboardPanelGroupTitle();
const Font& dashboardPanelNumber();
const Font& dashboardPanelTitle();
const Font& dashboardPanelTrend();
const Font& settingsSectionTitle();
const Font& settingsOptionTitle();
const Font& settingsOptionSubtitle();
const Font& calendarDay();
const Font& calendarDate();
const Font& carouselMenuTitle();
const Font& popupTitle();
const Font& stageTitle();
const Font& cardTitle();
const Font& cardSubtitle();
const Font& cardButton();
const Font& cardNavigationLink();
const Font& selectorTitle();
const Font& selectorSubtitle();
const Font& listSectionHeader();
const Font& backButton();

}  // namespace DeclarativeFonts
