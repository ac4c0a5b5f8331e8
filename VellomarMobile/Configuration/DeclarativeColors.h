#pragma once

#include <cstdint>

#include "Platform/DeclarativeUI/Color.h"
#include "VellomarMobile/Configuration/Colors.h"

// The app's colour tokens for declarative views: each is the colour of the
// token of the same name in `Colors`, made once on first use.
namespace DeclarativeColors {

// The colour 0xRRGGBB (only the lowest 24 bits count) in sRGB, at the given
// opacity.
Color hex(std::int64_t rgb, double opacity = 1);

// Alerts and overlays.
const Color& alertError();
const Color& alertWarning();
const Color& alertSuccess();
const Color& alertInfo();
const Color& alertOverlay();
const Color& selectorOverlay();

// Brand.
const Color& logoPrimary();
const Color& brandPrimary();
const Color& brandMuted();

// Action buttons, filled and outlined, plain and pressed.
const Color& actionButtonBackground();
const Color& actionButtonPressedBackground();
const Color& actionButtonStroke();
const Color& actionButtonPressedStroke();
const Color& actionButtonText();
const Color& actionButtonOutlineBackground();
const Color& actionButtonOutlinePressedBackground();
const Color& actionButtonOutlineStroke();
const Color& actionButtonOutlinePressedStroke();
const Color& actionButtonOutlineText();

// Command bar.
const Color& commandBarBackground();
const Color& commandBarPressedBackground();
const Color& commandBarForeground();
const Color& commandBarSeparator();

// Backgrounds.
const Color& backgroundPrimary();
const Color& backgroundSecondary();
const Color& backgroundLists();
const Color& backgroundDestructiveMuted();
const Color& backgroundDestructivePrimary();
const Color& backgroundDestructivePlaceholder();
const Color& backgroundOverlay();

// Text.
const Color& textPrimary();
const Color& textSecondary();
const Color& textDisabled();
const Color& textInverse();
const Color& textActionDefault();
const Color& textActionPrimary();
const Color& textTag();
const Color& textDestructive();
const Color& textPlaceholder();
const Color& textMandatoryField();
const Color& textRecords();

// Home tab bar.
const Color& homeTabSelected();
const Color& homeTabUnselected();

// Avatars.
const Color& avatarBackground();
const Color& avatarBorder();
const Color& avatarText();
const Color& avatarBadge();
const Color& companyAvatarBackground();

// Social-network marks.
const Color& corporateLinkedIn();
const Color& corporateFacebook();
const Color& corporateTwitter();

// Lines and disclosure icons.
const Color& borderOutline();
const Color& disclosureIcon();

// Shadows.
const Color& shadow();
const Color& alertShadow();
const Color& calendarShadow();
const Color& cardShadow();
const Color& carouselBarShadow();
const Color& floatyShadow();
const Color& popupTitleShadow();
const Color& selectorTitleShadow();
const Color& tabBarShadow();
const Color& toastShadow();

// Search bars.
const Color& searchBarPlaceholder();
const Color& searchBarBackgroundColor();
const Color& searchBarTintColor();
const Color& searchBarTextColor();
const Color& searchRecordsBarTintColor();
const Color& searchRecordsPlaceholder();
const Color& searchRecordsBarBackgroundColor();
const Color& searchCarouselBarSelectedColor();
const Color& searchCarouselBarUnselectedColor();

// Dashboard panels.
const Color& dashboardPanelGroupTitle();
const Color& dashboardPanelNumber();
const Color& dashboardPanelTitle();

// Record kinds.
const Color& jobPrimary();
const Color& jobAdPrimary();
const Color& placementPrimary();
const Color& candidatePrimary();
const Color& contactPrimary();
const Color& companyPrimary();
const Color& jobApplicationPrimary();
const Color& taskPrimary();
const Color& candidateTextPrimary();
const Color& contactTextPrimary();
const Color& companyTextPrimary();
const Color& jobTextPrimary();
const Color& candidateBgPrimary();
const Color& contactBgPrimary();
const Color& companyBgPrimary();
const Color& jobBgPrimary();

// Task states.
const Color& suggestedTaskForeground();
const Color& suggestedTaskCheckbox();
const Color& suggestedTaskPriorityBackground();
const Color& suggestedTaskPriorityText();
const Color& pastDueTaskForeground();
const Color& pastDueTaskCheckbox();
const Color& pastDueTaskPriorityBackground();
const Color& pastDueTaskPriorityText();
const Color& incompleteTaskCheckboxBorder();
const Color& completeCheckboxFill();

// Cells and cards.
const Color& recentRecordIconBackground();
const Color& headerCardBackground();
const Color& cellBackground();
const Color& cellHighlightBackground();

// Calendars: the tasks tab's calendar and the selector's.
const Color& taskDayName();
const Color& taskTodayHighlight();
const Color& taskText();
const Color& taskSelectedDay();
const Color& taskSelectedText();
const Color& taskDayHasEvents();
const Color& selectorDayName();
const Color& selectorTodayHighlight();
const Color& selectorText();
const Color& selectorSelectedDay();
const Color& selectorSelectedText();
const Color& selectorDayHasEvents();

// Record status bar and the detail text cell.
const Color& statusActiveBackground();
const Color& statusActiveText();
const Color& statusInActiveBackground();
const Color& statusInActiveText();
const Color& detailTextCellBackground();

// Action sheet.
const Color& actionSheetBackground();
const Color& actionSheetSeparator();
const Color& actionSheetViewBackground();

// Document expiry labels.
const Color& expiresTextColor();
const Color& expiredTextColor();
const Color& expiresTextBackground();
const Color& expiredTextBackground();

// Document type icons.
const Color& documentGeneralIcon();
const Color& documentPdfIcon();
const Color& documentImageIcon();
const Color& documentWordIcon();

}  // namespace DeclarativeColors
