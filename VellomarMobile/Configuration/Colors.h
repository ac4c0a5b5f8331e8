#pragma once

#include <cstdint>

#include "Platform/UI/UIColor.h"

// The app's colours: named semantic tokens that views take by name instead of
// writing colour values. A token names an entry of the palette (the "Colors"
// table among the app's resources), is made from a hex value, or repeats
// another token, and may scale that colour's opacity. Each token is made once,
// on first use (safely from any thread), and never changes.
namespace Colors {

// The colour 0xRRGGBB (only the lowest 24 bits count) in sRGB, at the given
// opacity.
UIColor hex(std::int64_t rgb, double opacity = 1);

// Alerts and overlays.
const UIColor& alertError();
const UIColor& alertWarning();
const UIColor& alertSuccess();
const UIColor& alertInfo();
const UIColor& alertOverlay();
const UIColor& selectorOverlay();

// Brand.
const UIColor& logoPrimary();
const UIColor& brandPrimary();
const UIColor& brandMuted();

// Action buttons, filled and outlined, plain and pressed.
const UIColor& actionButtonBackground();
const UIColor& actionButtonPressedBackground();
const UIColor& actionButtonStroke();
const UIColor& actionButtonPressedStroke();
const UIColor& actionButtonText();
const UIColor& actionButtonOutlineBackground();
const UIColor& actionButtonOutlinePressedBackground();
const UIColor& actionButtonOutlineStroke();
const UIColor& actionButtonOutlinePressedStroke();
const UIColor& actionButtonOutlineText();

// Command bar.
const UIColor& commandBarBackground();
const UIColor& commandBarPressedBackground();
const UIColor& commandBarForeground();
const UIColor& commandBarSeparator();

// Backgrounds.
const UIColor& backgroundPrimary();
const UIColor& backgroundSecondary();
const UIColor& backgroundLists();
const UIColor& backgroundDestructiveMuted();
const UIColor& backgroundDestructivePrimary();
const UIColor& backgroundDestructivePlaceholder();
const UIColor& backgroundOverlay();

// Text.
const UIColor& textPrimary();
const UIColor& textSecondary();
const UIColor& textDisabled();
const UIColor& textInverse();
const UIColor& textActionDefault();
const UIColor& textActionPrimary();
const UIColor& textTag();
const UIColor& textDestructive();
const UIColor& textPlaceholder();
const UIColor& textMandatoryField();
const UIColor& textRecords();

// Home tab bar.
const UIColor& homeTabSelected();
const UIColor& homeTabUnselected();

// Avatars.
const UIColor& avatarBackground();
const UIColor& avatarBorder();
const UIColor& avatarText();
const UIColor& avatarBadge();
const UIColor& companyAvatarBackground();

// Social-network marks.
const UIColor& corporateLinkedIn();
const UIColor& corporateFacebook();
const UIColor& corporateTwitter();

// Lines and disclosure icons.
const UIColor& borderOutline();
const UIColor& disclosureIcon();

// Shadows.
const UIColor& shadow();
const UIColor& alertShadow();
const UIColor& calendarShadow();
const UIColor& cardShadow();
const UIColor& carouselBarShadow();
const UIColor& floatyShadow();
const UIColor& popupTitleShadow();
const UIColor& selectorTitleShadow();
const UIColor& tabBarShadow();
const UIColor& toastShadow();

// Search bars.
const UIColor& searchBarPlaceholder();
const UIColor& searchBarBackgroundColor();
const UIColor& searchBarTintColor();
const UIColor& searchBarTextColor();
const UIColor& searchRecordsBarTintColor();
const UIColor& searchRecordsPlaceholder();
const UIColor& searchRecordsBarBackgroundColor();
const UIColor& searchCarouselBarSelectedColor();
const UIColor& searchCarouselBarUnselectedColor();

// Dashboard panels.
const UIColor& dashboardPanelGroupTitle();
const UIColor& dashboardPanelNumber();
const UIColor& dashboardPanelTitle();

// Record kinds.
const UIColor& jobPrimary();
const UIColor& jobAdPrimary();
const UIColor& placementPrimary();
const UIColor& candidatePrimary();
const UIColor& contactPrimary();
const UIColor& companyPrimary();
const UIColor& jobApplicationPrimary();
const UIColor& taskPrimary();
const UIColor& candidateTextPrimary();
const UIColor& contactTextPrimary();
const UIColor& companyTextPrimary();
const UIColor& jobTextPrimary();
const UIColor& candidateBgPrimary();
const UIColor& contactBgPrimary();
const UIColor& companyBgPrimary();
const UIColor& jobBgPrimary();

// Task states.
const UIColor& suggestedTaskForeground();
const UIColor& suggestedTaskCheckbox();
const UIColor& suggestedTaskPriorityBackground();
const UIColor& suggestedTaskPriorityText();
const UIColor& pastDueTaskForeground();
const UIColor& pastDueTaskCheckbox();
const UIColor& pastDueTaskPriorityBackground();
const UIColor& pastDueTaskPriorityText();
const UIColor& incompleteTaskCheckboxBorder();
const UIColor& completeCheckboxFill();

// Cells and cards.
const UIColor& recentRecordIconBackground();
const UIColor& headerCardBackground();
const UIColor& cellBackground();
const UIColor& cellHighlightBackground();

// Calendars: the tasks tab's calendar and the selector's.
const UIColor& taskDayName();
const UIColor& taskTodayHighlight();
const UIColor& taskText();
const UIColor& taskSelectedDay();
const UIColor& taskSelectedText();
const UIColor& taskDayHasEvents();
const UIColor& selectorDayName();
const UIColor& selectorTodayHighlight();
const UIColor& selectorText();
const UIColor& selectorSelectedDay();
const UIColor& selectorSelectedText();
const UIColor& selectorDayHasEvents();

// Record status bar and the detail text cell.
const UIColor& statusActiveBackground();
const UIColor& statusActiveText();
const UIColor& statusInActiveBackground();
const UIColor& statusInActiveText();
const UIColor& detailTextCellBackground();

// Action sheet.
const UIColor& actionSheetBackground();
const UIColor& actionSheetSeparator();
const UIColor& actionSheetViewBackground();

// Document expiry labels.
const UIColor& expiresTextColor();
const UIColor& expiredTextColor();
const UIColor& expiresTextBackground();
const UIColor& expiredTextBackground();

// Document type icons.
const UIColor& documentGeneralIcon();
const UIColor& documentPdfIcon();
const UIColor& documentImageIcon();
const UIColor& documentWordIcon();

}  // namespace Colors
