#include "VellomarMobile/Configuration/DeclarativeColors.h"

namespace DeclarativeColors {

Color hex(std::int64_t rgb, double opacity) {
  return Color(Colors::hex(rgb, opacity));
}

const Color& alertError() {
  static const Color color(Colors::alertError());
  return color;
}

const Color& alertWarning() {
  static const Color color(Colors::alertWarning());
  return color;
}

const Color& alertSuccess() {
  static const Color color(Colors::alertSuccess());
  return color;
}

const Color& alertInfo() {
  static const Color color(Colors::alertInfo());
  return color;
}

const Color& alertOverlay() {
  static const Color color(Colors::alertOverlay());
  return color;
}

const Color& selectorOverlay() {
  static const Color color(Colors::selectorOverlay());
  return color;
}

const Color& logoPrimary() {
  static const Color color(Colors::logoPrimary());
  return color;
}

const Color& brandPrimary() {
  static const Color color(Colors::brandPrimary());
  return color;
}

const Color& brandMuted() {
  static const Color color(Colors::brandMuted());
  return color;
}

const Color& actionButtonBackground() {
  static const Color color(Colors::actionButtonBackground());
  return color;
}

const Color& actionButtonPressedBackground() {
  static const Color color(Colors::actionButtonPressedBackground());
  return color;
}

const Color& actionButtonStroke() {
  static const Color color(Colors::actionButtonStroke());
  return color;
}

const Color& actionButtonPressedStroke() {
  static const Color color(Colors::actionButtonPressedStroke());
  return color;
}

const Color& actionButtonText() {
  static const Color color(Colors::actionButtonText());
  return color;
}

const Color& actionButtonOutlineBackground() {
  static const Color color(Colors::actionButtonOutlineBackground());
  return color;
}

const Color& actionButtonOutlinePressedBackground() {
  static const Color color(Colors::actionButtonOutlinePressedBackground());
  return color;
}

const Color& actionButtonOutlineStroke() {
  static const Color color(Colors::actionButtonOutlineStroke());
  return color;
}

const Color& actionButtonOutlinePressedStroke() {
  static const Color color(Colors::actionButtonOutlinePressedStroke());
  return color;
}

const Color& actionButtonOutlineText() {
  static const Color color(Colors::actionButtonOutlineText());
  return color;
}

const Color& commandBarBackground() {
  static const Color color(Colors::commandBarBackground());
  return color;
}

const Color& commandBarPressedBackground() {
  static const Color color(Colors::commandBarPressedBackground());
  return color;
}

const Color& commandBarForeground() {
  static const Color color(Colors::commandBarForeground());
  return color;
}

const Color& commandBarSeparator() {
  static const Color color(Colors::commandBarSeparator());
  return color;
}

const Color& backgroundPrimary() {
  static const Color color(Colors::backgroundPrimary());
  return color;
}

const Color& backgroundSecondary() {
  static const Color color(Colors::backgroundSecondary());
  return color;
}

const Color& backgroundLists() {
  static const Color color(Colors::backgroundLists());
  return color;
}

const Color& backgroundDestructiveMuted() {
  static const Color color(Colors::backgroundDestructiveMuted());
  return color;
}

const Color& backgroundDestructivePrimary() {
  static const Color color(Colors::backgroundDestructivePrimary());
  return color;
}

const Color& backgroundDestructivePlaceholder() {
  static const Color color(Colors::backgroundDestructivePlaceholder());
  return color;
}

const Color& backgroundOverlay() {
  static const Color color(Colors::backgroundOverlay());
  return color;
}

const Color& textPrimary() {
  static const Color color(Colors::textPrimary());
  return color;
}

const Color& textSecondary() {
  static const Color color(Colors::textSecondary());
  return color;
}

const Color& textDisabled() {
  static const Color color(Colors::textDisabled());
  return color;
}

const Color& textInverse() {
  static const Color color(Colors::textInverse());
  return color;
}

const Color& textActionDefault() {
  static const Color color(Colors::textActionDefault());
  return color;
}

const Color& textActionPrimary() {
  static const Color color(Colors::textActionPrimary());
  return color;
}

const Color& textTag() {
  static const Color color(Colors::textTag());
  return color;
}

const Color& textDestructive() {
  static const Color color(Colors::textDestructive());
  return color;
}

const Color& textPlaceholder() {
  static const Color color(Colors::textPlaceholder());
  return color;
}

const Color& textMandatoryField() {
  static const Color color(Colors::textMandatoryField());
  return color;
}

const Color& textRecords() {
  static const Color color(Colors::textRecords());
  return color;
}

const Color& homeTabSelected() {
  static const Color color(Colors::homeTabSelected());
  return color;
}

const Color& homeTabUnselected() {
  static const Color color(Colors::homeTabUnselected());
  return color;
}

const Color& avatarBackground() {
  static const Color color(Colors::avatarBackground());
  return color;
}

const Color& avatarBorder() {
  static const Color color(Colors::avatarBorder());
  return color;
}

const Color& avatarText() {
  static const Color color(Colors::avatarText());
  return color;
}

const Color& avatarBadge() {
  static const Color color(Colors::avatarBadge());
  return color;
}

const Color& companyAvatarBackground() {
  static const Color color(Colors::companyAvatarBackground());
  return color;
}

const Color& corporateLinkedIn() {
  static const Color color(Colors::corporateLinkedIn());
  return color;
}

const Color& corporateFacebook() {
  static const Color color(Colors::corporateFacebook());
  return color;
}

const Color& corporateTwitter() {
  static const Color color(Colors::corporateTwitter());
  return color;
}

const Color& borderOutline() {
  static const Color color(Colors::borderOutline());
  return color;
}

const Color& disclosureIcon() {
  static const Color color(Colors::disclosureIcon());
  return color;
}

const Color& shadow() {
  static const Color color(Colors::shadow());
  return color;
}

const Color& alertShadow() {
  static const Color color(Colors::alertShadow());
  return color;
}

const Color& calendarShadow() {
  static const Color color(Colors::calendarShadow());
  return color;
}

const Color& cardShadow() {
  static const Color color(Colors::cardShadow());
  return color;
}

const Color& carouselBarShadow() {
  static const Color color(Colors::carouselBarShadow());
  return color;
}

const Color& floatyShadow() {
  static const Color color(Colors::floatyShadow());
  return color;
}

const Color& popupTitleShadow() {
  static const Color color(Colors::popupTitleShadow());
  return color;
}

const Color& selectorTitleShadow() {
  static const Color color(Colors::selectorTitleShadow());
  return color;
}

const Color& tabBarShadow() {
  static const Color color(Colors::tabBarShadow());
  return color;
}

const Color& toastShadow() {
  static const Color color(Colors::toastShadow());
  return color;
}

const Color& searchBarPlaceholder() {
  static const Color color(Colors::searchBarPlaceholder());
  return color;
}

const Color& searchBarBackgroundColor() {
  static const Color color(Colors::searchBarBackgroundColor());
  return color;
}

const Color& searchBarTintColor() {
  static const Color color(Colors::searchBarTintColor());
  return color;
}

const Color& searchBarTextColor() {
  static const Color color(Colors::searchBarTextColor());
  return color;
}

const Color& searchRecordsBarTintColor() {
  static const Color color(Colors::searchRecordsBarTintColor());
  return color;
}

const Color& searchRecordsPlaceholder() {
  static const Color color(Colors::searchRecordsPlaceholder());
  return color;
}

const Color& searchRecordsBarBackgroundColor() {
  static const Color color(Colors::searchRecordsBarBackgroundColor());
  return color;
}

const Color& searchCarouselBarSelectedColor() {
  static const Color color(Colors::searchCarouselBarSelectedColor());
  return color;
}

const Color& searchCarouselBarUnselectedColor() {
  static const Color color(Colors::searchCarouselBarUnselectedColor());
  return color;
}

const Color& dashboardPanelGroupTitle() {
  static const Color color(Colors::dashboardPanelGroupTitle());
  return color;
}

const Color& dashboardPanelNumber() {
  static const Color color(Colors::dashboardPanelNumber());
  return color;
}

const Color& dashboardPanelTitle() {
  static const Color color(Colors::dashboardPanelTitle());
  return color;
}

const Color& jobPrimary() {
  static const Color color(Colors::jobPrimary());
  return color;
}

const Color& jobAdPrimary() {
  static const Color color(Colors::jobAdPrimary());
  return color;
}

const Color& placementPrimary() {
  static const Color color(Colors::placementPrimary());
  return color;
}

const Color& candidatePrimary() {
  static const Color color(Colors::candidatePrimary());
  return color;
}

const Color& contactPrimary() {
  static const Color color(Colors::contactPrimary());
  return color;
}

const Color& companyPrimary() {
  static const Color color(Colors::companyPrimary());
  return color;
}

const Color& jobApplicationPrimary() {
  static const Color color(Colors::jobApplicationPrimary());
  return color;
}

const Color& taskPrimary() {
  static const Color color(Colors::taskPrimary());
  return color;
}

const Color& candidateTextPrimary() {
  static const Color color(Colors::candidateTextPrimary());
  return color;
}

const Color& contactTextPrimary() {
  static const Color color(Colors::contactTextPrimary());
  return color;
}

const Color& companyTextPrimary() {
  static const Color color(Colors::companyTextPrimary());
  return color;
}

const Color& jobTextPrimary() {
  static const Color color(Colors::jobTextPrimary());
  return color;
}

const Color& candidateBgPrimary() {
  static const Color color(Colors::candidateBgPrimary());
  return color;
}

const Color& contactBgPrimary() {
  static const Color color(Colors::contactBgPrimary());
  return color;
}

const Color& companyBgPrimary() {
  static const Color color(Colors::companyBgPrimary());
  return color;
}

const Color& jobBgPrimary() {
  static const Color color(Colors::jobBgPrimary());
  return color;
}

const Color& suggestedTaskForeground() {
  static const Color color(Colors::suggestedTaskForeground());
  return color;
}

const Color& suggestedTaskCheckbox() {
  static const Color color(Colors::suggestedTaskCheckbox());
  return color;
}

const Color& suggestedTaskPriorityBackground() {
  static const Color color(Colors::suggestedTaskPriorityBackground());
  return color;
}

const Color& suggestedTaskPriorityText() {
  static const Color color(Colors::suggestedTaskPriorityText());
  return color;
}

const Color& pastDueTaskForeground() {
  static const Color color(Colors::pastDueTaskForeground());
  return color;
}

const Color& pastDueTaskCheckbox() {
  static const Color color(Colors::pastDueTaskCheckbox());
  return color;
}

const Color& pastDueTaskPriorityBackground() {
  static const Color color(Colors::pastDueTaskPriorityBackground());
  return color;
}

const Color& pastDueTaskPriorityText() {
  static const Color color(Colors::pastDueTaskPriorityText());
  return color;
}

const Color& incompleteTaskCheckboxBorder() {
  static const Color color(Colors::incompleteTaskCheckboxBorder());
  return color;
}

const Color& completeCheckboxFill() {
  static const Color color(Colors::completeCheckboxFill());
  return color;
}

const Color& recentRecordIconBackground() {
  static const Color color(Colors::recentRecordIconBackground());
  return color;
}

const Color& headerCardBackground() {
  static const Color color(Colors::headerCardBackground());
  return color;
}

const Color& cellBackground() {
  static const Color color(Colors::cellBackground());
  return color;
}

const Color& cellHighlightBackground() {
  static const Color color(Colors::cellHighlightBackground());
  return color;
}

const Color& taskDayName() {
  static const Color color(Colors::taskDayName());
  return color;
}

const Color& taskTodayHighlight() {
  static const Color color(Colors::taskTodayHighlight());
  return color;
}

const Color& taskText() {
  static const Color color(Colors::taskText());
  return color;
}

const Color& taskSelectedDay() {
  static const Color color(Colors::taskSelectedDay());
  return color;
}

const Color& taskSelectedText() {
  static const Color color(Colors::taskSelectedText());
  return color;
}

const Color& taskDayHasEvents() {
  static const Color color(Colors::taskDayHasEvents());
  return color;
}

const Color& selectorDayName() {
  static const Color color(Colors::selectorDayName());
  return color;
}

const Color& selectorTodayHighlight() {
  static const Color color(Colors::selectorTodayHighlight());
  return color;
}

const Color& selectorText() {
  static const Color color(Colors::selectorText());
  return color;
}

const Color& selectorSelectedDay() {
  static const Color color(Colors::selectorSelectedDay());
  return color;
}

const Color& selectorSelectedText() {
  static const Color color(Colors::selectorSelectedText());
  return color;
}

const Color& selectorDayHasEvents() {
  static const Color color(Colors::selectorDayHasEvents());
  return color;
}

const Color& statusActiveBackground() {
  static const Color color(Colors::statusActiveBackground());
  return color;
}

const Color& statusActiveText() {
  static const Color color(Colors::statusActiveText());
  return color;
}

const Color& statusInActiveBackground() {
  static const Color color(Colors::statusInActiveBackground());
  return color;
}

const Color& statusInActiveText() {
  static const Color color(Colors::statusInActiveText());
  return color;
}

const Color& detailTextCellBackground() {
  static const Color color(Colors::detailTextCellBackground());
  return color;
}

const Color& actionSheetBackground() {
  static const Color color(Colors::actionSheetBackground());
  return color;
}

const Color& actionSheetSeparator() {
  static const Color color(Colors::actionSheetSeparator());
  return color;
}

const Color& actionSheetViewBackground() {
  static const Color color(Colors::actionSheetViewBackground());
  return color;
}

const Color& expiresTextColor() {
  static const Color color(Colors::expiresTextColor());
  return color;
}

const Color& expiredTextColor() {
  static const Color color(Colors::expiredTextColor());
  return color;
}

const Color& expiresTextBackground() {
  static const Color color(Colors::expiresTextBackground());
  return color;
}

const Color& expiredTextBackground() {
  static const Color color(Colors::expiredTextBackground());
  return color;
}

const Color& documentGeneralIcon() {
  static const Color color(Colors::documentGeneralIcon());
  return color;
}

const Color& documentPdfIcon() {
  static const Color color(Colors::documentPdfIcon());
  return color;
}

const Color& documentImageIcon() {
  static const Color color(Colors::documentImageIcon());
  return color;
}

const Color& documentWordIcon() {
  static const Color color(Colors::documentWordIcon());
  return color;
}

}  // namespace DeclarativeColors
