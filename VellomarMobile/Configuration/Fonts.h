#pragma once

#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIFont.h"

// The app's type scale: the system font at a fixed set of named sizes and
// weights. Views pick a style by where it belongs instead of giving sizes.
// Each style is made once, on first use, and shared; sizes do not follow the
// user's text-size setting.
namespace Fonts {

// The platform weight of a weight on the 100 to 900 scale (400 regular, 700
// bold); any number that is not a multiple of 100 in that range is regular.
UIFont::Weight weight(int numericWeight);
// The system font of that size and numeric weight.
UIFont systemFont(CGFloat size, int numericWeight);

const UIFont& textTitle();
const UIFont& textSubtitle();
const UIFont& textEntry();
const UIFont& textCaption();
const UIFont& loginTitle();
const UIFont& loginField();
const UIFont& pinPadCaption();
const UIFont& pinPadDigit();
const UIFont& alertText();
const UIFont& alertHighlight();
const UIFont& homeTabTitle();
const UIFont& tasksTitleMonth();
const UIFont& tasksTitleYear();
const UIFont& dashboardToolbarTitle();
const UIFont& dashboardSubtitle();
const UIFont& dashboardPanelGroupTitle();
const UIFont& dashboardPanelNumber();
const UIFont& dashboardPanelTitle();
const UIFont& dashboardPanelTrend();
const UIFont& settingsSectionTitle();
const UIFont& settingsOptionTitle();
const UIFont& settingsOptionSubtitle();
const UIFont& calendarDay();
const UIFont& calendarDate();
const UIFont& carouselMenuTitle();
const UIFont& popupTitle();
const UIFont& stageTitle();
// The initials inside a medium avatar: half the avatar's diameter.
const UIFont& avatarM();
const UIFont& titleBarTitle();
const UIFont& titleBarSubTitle();
const UIFont& titleBarButton();
const UIFont& titleBarCompletionButton();
const UIFont& cardTitle();
const UIFont& cardSubtitle();
const UIFont& cardPrimaryTitle();
const UIFont& cardSecondTitle();
const UIFont& cardButton();
const UIFont& cardNavigationLink();
const UIFont& cardOverdueTime();
const UIFont& cardPriority();
const UIFont& selectorTitle();
const UIFont& selectorSubtitle();
const UIFont& listSectionHeader();
const UIFont& listFieldTitle();
const UIFont& backButton();
const UIFont& actionSheetTitle();
const UIFont& actionSheetCancel();
const UIFont& actionSheetText();
const UIFont& validActionText();

}  // namespace Fonts
