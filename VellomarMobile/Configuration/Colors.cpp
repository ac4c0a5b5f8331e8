#include "VellomarMobile/Configuration/Colors.h"

#include <string>

namespace Colors {
namespace {

// The palette entry of that name; a name the palette lacks gives no colour
// at all (clear).
UIColor palette(const std::string& name) {
  return UIColor::named(name).value_or(UIColor::clear());
}

// The colour with its opacity multiplied by the factor.
UIColor scaled(const UIColor& color, double factor) {
  return color.withAlphaComponent(color.alphaComponent() * factor);
}

}  // namespace

UIColor hex(std::int64_t rgb, double opacity) {
  const auto component = [rgb](int shift) {
    return static_cast<double>((rgb >> shift) & 0xFF) / 255.0;
  };
  return UIColor(component(16), component(8), component(0), opacity);
}

const UIColor& alertError() {
  static const UIColor color = palette("AlertError");
  return color;
}

const UIColor& alertWarning() {
  static const UIColor color = palette("AlertWarning");
  return color;
}

const UIColor& alertSuccess() {
  static const UIColor color = palette("AlertSuccess");
  return color;
}

const UIColor& alertInfo() {
  static const UIColor color = palette("BrandPrimary");
  return color;
}

const UIColor& alertOverlay() {
  static const UIColor color = scaled(hex(0x4B4B4B), 0.6);
  return color;
}

const UIColor& selectorOverlay() {
  static const UIColor color = scaled(palette("Gray100"), 0.4);
  return color;
}

const UIColor& logoPrimary() {
  static const UIColor color = palette("Blue55");
  return color;
}

const UIColor& brandPrimary() {
  static const UIColor color = palette("Blue60");
  return color;
}

const UIColor& brandMuted() {
  static const UIColor color = palette("Blue5");
  return color;
}

const UIColor& actionButtonBackground() {
  static const UIColor color = brandPrimary();
  return color;
}

const UIColor& actionButtonPressedBackground() {
  static const UIColor color = palette("Blue80");
  return color;
}

const UIColor& actionButtonStroke() {
  static const UIColor color = brandPrimary();
  return color;
}

const UIColor& actionButtonPressedStroke() {
  static const UIColor color = actionButtonPressedBackground();
  return color;
}

const UIColor& actionButtonText() {
  static const UIColor color = textInverse();
  return color;
}

const UIColor& actionButtonOutlineBackground() {
  static const UIColor color = backgroundPrimary();
  return color;
}

const UIColor& actionButtonOutlinePressedBackground() {
  static const UIColor color = backgroundSecondary();
  return color;
}

const UIColor& actionButtonOutlineStroke() {
  static const UIColor color = actionButtonBackground();
  return color;
}

const UIColor& actionButtonOutlinePressedStroke() {
  static const UIColor color = actionButtonPressedStroke();
  return color;
}

const UIColor& actionButtonOutlineText() {
  static const UIColor color = brandPrimary();
  return color;
}

const UIColor& commandBarBackground() {
  static const UIColor color = brandPrimary();
  return color;
}

const UIColor& commandBarPressedBackground() {
  static const UIColor color = palette("Blue80");
  return color;
}

const UIColor& commandBarForeground() {
  static const UIColor color = textInverse();
  return color;
}

const UIColor& commandBarSeparator() {
  static const UIColor color = scaled(palette("Blue100"), 0.1);
  return color;
}

const UIColor& backgroundPrimary() {
  static const UIColor color = palette("Gray0");
  return color;
}

const UIColor& backgroundSecondary() {
  static const UIColor color = palette("Gray20");
  return color;
}

const UIColor& backgroundLists() {
  static const UIColor color = palette("Gray20");
  return color;
}

const UIColor& backgroundDestructiveMuted() {
  static const UIColor color = palette("Red0");
  return color;
}

const UIColor& backgroundDestructivePrimary() {
  static const UIColor color = palette("Red70");
  return color;
}

const UIColor& backgroundDestructivePlaceholder() {
  static const UIColor color = palette("Gray20");
  return color;
}

const UIColor& backgroundOverlay() {
  static const UIColor color = scaled(palette("Gray70"), 0.3);
  return color;
}

const UIColor& textPrimary() {
  static const UIColor color = palette("Gray80");
  return color;
}

const UIColor& textSecondary() {
  static const UIColor color = palette("Gray60");
  return color;
}

const UIColor& textDisabled() {
  static const UIColor color = palette("Gray40");
  return color;
}

const UIColor& textInverse() {
  static const UIColor color = palette("Gray0");
  return color;
}

const UIColor& textActionDefault() {
  static const UIColor color = palette("Gray70");
  return color;
}

const UIColor& textActionPrimary() {
  static const UIColor color = brandPrimary();
  return color;
}

const UIColor& textTag() {
  static const UIColor color = palette("Blue80");
  return color;
}

const UIColor& textDestructive() {
  static const UIColor color = palette("Red70");
  return color;
}

const UIColor& textPlaceholder() {
  static const UIColor color = palette("Gray50");
  return color;
}

const UIColor& textMandatoryField() {
  static const UIColor color = palette("Red60");
  return color;
}

const UIColor& textRecords() {
  static const UIColor color = scaled(palette("Gray0"), 0.7);
  return color;
}

const UIColor& homeTabSelected() {
  static const UIColor color = brandPrimary();
  return color;
}

const UIColor& homeTabUnselected() {
  static const UIColor color = palette("Gray50");
  return color;
}

const UIColor& avatarBackground() {
  static const UIColor color = brandMuted();
  return color;
}

const UIColor& avatarBorder() {
  static const UIColor color = palette("Gray0");
  return color;
}

const UIColor& avatarText() {
  static const UIColor color = palette("Blue70");
  return color;
}

const UIColor& avatarBadge() {
  static const UIColor color = palette("Green50");
  return color;
}

const UIColor& companyAvatarBackground() {
  static const UIColor color = hex(0xCACFDB);
  return color;
}

const UIColor& corporateLinkedIn() {
  static const UIColor color = palette("LinkedIn");
  return color;
}

const UIColor& corporateFacebook() {
  static const UIColor color = palette("Facebook");
  return color;
}

const UIColor& corporateTwitter() {
  static const UIColor color = palette("Twitter");
  return color;
}

const UIColor& borderOutline() {
  static const UIColor color = palette("Gray30");
  return color;
}

const UIColor& disclosureIcon() {
  static const UIColor color = palette("Gray50");
  return color;
}

const UIColor& shadow() {
  static const UIColor color = palette("Shadow");
  return color;
}

const UIColor& alertShadow() {
  static const UIColor color = scaled(shadow(), 0.3);
  return color;
}

const UIColor& calendarShadow() {
  static const UIColor color = scaled(shadow(), 0.15);
  return color;
}

const UIColor& cardShadow() {
  static const UIColor color = scaled(shadow(), 0.1);
  return color;
}

const UIColor& carouselBarShadow() {
  static const UIColor color = shadow();
  return color;
}

const UIColor& floatyShadow() {
  static const UIColor color = scaled(shadow(), 0.15);
  return color;
}

const UIColor& popupTitleShadow() {
  static const UIColor color = scaled(shadow(), 0.1);
  return color;
}

const UIColor& selectorTitleShadow() {
  static const UIColor color = scaled(shadow(), 0.1);
  return color;
}

const UIColor& tabBarShadow() {
  static const UIColor color = scaled(shadow(), 0.05);
  return color;
}

const UIColor& toastShadow() {
  static const UIColor color = scaled(shadow(), 0.15);
  return color;
}

const UIColor& searchBarPlaceholder() {
  static const UIColor color = scaled(textInverse(), 0.5);
  return color;
}

const UIColor& searchBarBackgroundColor() {
  static const UIColor color = scaled(palette("Gray100"), 0.2);
  return color;
}

const UIColor& searchBarTintColor() {
  static const UIColor color = scaled(textInverse(), 0.5);
  return color;
}

const UIColor& searchBarTextColor() {
  static const UIColor color = textInverse();
  return color;
}

const UIColor& searchRecordsBarTintColor() {
  static const UIColor color = scaled(textInverse(), 0.5);
  return color;
}

const UIColor& searchRecordsPlaceholder() {
  static const UIColor color = scaled(textSecondary(), 0.5);
  return color;
}

const UIColor& searchRecordsBarBackgroundColor() {
  static const UIColor color = scaled(palette("Gray30"), 0.2);
  return color;
}

const UIColor& searchCarouselBarSelectedColor() {
  static const UIColor color = textInverse();
  return color;
}

const UIColor& searchCarouselBarUnselectedColor() {
  static const UIColor color = scaled(textInverse(), 0.5);
  return color;
}

const UIColor& dashboardPanelGroupTitle() {
  static const UIColor color = textInverse();
  return color;
}

const UIColor& dashboardPanelNumber() {
  static const UIColor color = hex(0x1864AB);
  return color;
}

const UIColor& dashboardPanelTitle() {
  static const UIColor color = textSecondary();
  return color;
}

const UIColor& jobPrimary() {
  static const UIColor color = palette("Blue70");
  return color;
}

const UIColor& jobAdPrimary() {
  static const UIColor color = palette("Cyan40");
  return color;
}

const UIColor& placementPrimary() {
  static const UIColor color = palette("Teal50");
  return color;
}

const UIColor& candidatePrimary() {
  static const UIColor color = palette("Mint60");
  return color;
}

const UIColor& contactPrimary() {
  static const UIColor color = palette("Orange60");
  return color;
}

const UIColor& companyPrimary() {
  static const UIColor color = palette("Pink60");
  return color;
}

const UIColor& jobApplicationPrimary() {
  static const UIColor color = palette("Purple60");
  return color;
}

const UIColor& taskPrimary() {
  static const UIColor color = brandPrimary();
  return color;
}

const UIColor& candidateTextPrimary() {
  static const UIColor color = palette("Mint70");
  return color;
}

const UIColor& contactTextPrimary() {
  static const UIColor color = palette("Orange70");
  return color;
}

const UIColor& companyTextPrimary() {
  static const UIColor color = palette("Pink70");
  return color;
}

const UIColor& jobTextPrimary() {
  static const UIColor color = palette("Blue70");
  return color;
}

const UIColor& candidateBgPrimary() {
  static const UIColor color = palette("Mint5");
  return color;
}

const UIColor& contactBgPrimary() {
  static const UIColor color = palette("Orange5");
  return color;
}

const UIColor& companyBgPrimary() {
  static const UIColor color = palette("Pink5");
  return color;
}

const UIColor& jobBgPrimary() {
  static const UIColor color = palette("Blue5");
  return color;
}

const UIColor& suggestedTaskForeground() {
  static const UIColor color = palette("Amber0");
  return color;
}

const UIColor& suggestedTaskCheckbox() {
  static const UIColor color = hex(0xF9D38C);
  return color;
}

const UIColor& suggestedTaskPriorityBackground() {
  static const UIColor color = palette("Amber10");
  return color;
}

const UIColor& suggestedTaskPriorityText() {
  static const UIColor color = palette("Amber100");
  return color;
}

const UIColor& pastDueTaskForeground() {
  static const UIColor color = palette("Red0");
  return color;
}

const UIColor& pastDueTaskCheckbox() {
  static const UIColor color = hex(0xFFA8A3);
  return color;
}

const UIColor& pastDueTaskPriorityBackground() {
  static const UIColor color = palette("Red5");
  return color;
}

const UIColor& pastDueTaskPriorityText() {
  static const UIColor color = palette("Red80");
  return color;
}

const UIColor& incompleteTaskCheckboxBorder() {
  static const UIColor color = palette("Gray30");
  return color;
}

const UIColor& completeCheckboxFill() {
  static const UIColor color = brandPrimary();
  return color;
}

const UIColor& recentRecordIconBackground() {
  static const UIColor color = palette("Gray50");
  return color;
}

const UIColor& headerCardBackground() {
  static const UIColor color = palette("Gray0");
  return color;
}

const UIColor& cellBackground() {
  static const UIColor color = palette("Gray0");
  return color;
}

const UIColor& cellHighlightBackground() {
  static const UIColor color = palette("Gray20");
  return color;
}

const UIColor& taskDayName() {
  static const UIColor color = textInverse();
  return color;
}

const UIColor& taskTodayHighlight() {
  static const UIColor color = scaled(textInverse(), 0.3);
  return color;
}

const UIColor& taskText() {
  static const UIColor color = textInverse();
  return color;
}

const UIColor& taskSelectedDay() {
  static const UIColor color = textInverse();
  return color;
}

const UIColor& taskSelectedText() {
  static const UIColor color = brandPrimary();
  return color;
}

const UIColor& taskDayHasEvents() {
  static const UIColor color = textInverse();
  return color;
}

const UIColor& selectorDayName() {
  static const UIColor color = hex(0xC5C5C7);
  return color;
}

const UIColor& selectorTodayHighlight() {
  static const UIColor color = UIColor::clear();
  return color;
}

const UIColor& selectorText() {
  static const UIColor color = textPrimary();
  return color;
}

const UIColor& selectorSelectedDay() {
  static const UIColor color = hex(0xDFEEFD);
  return color;
}

const UIColor& selectorSelectedText() {
  static const UIColor color = brandPrimary();
  return color;
}

const UIColor& selectorDayHasEvents() {
  static const UIColor color = UIColor::clear();
  return color;
}

const UIColor& statusActiveBackground() {
  static const UIColor color = palette("Green5");
  return color;
}

const UIColor& statusActiveText() {
  static const UIColor color = palette("Green80");
  return color;
}

const UIColor& statusInActiveBackground() {
  static const UIColor color = backgroundSecondary();
  return color;
}

const UIColor& statusInActiveText() {
  static const UIColor color = textPrimary();
  return color;
}

const UIColor& detailTextCellBackground() {
  static const UIColor color = palette("Green50");
  return color;
}

const UIColor& actionSheetBackground() {
  static const UIColor color = hex(0xF2F2F2);
  return color;
}

const UIColor& actionSheetSeparator() {
  static const UIColor color = scaled(palette("Gray100"), 0.2);
  return color;
}

const UIColor& actionSheetViewBackground() {
  static const UIColor color = scaled(palette("Gray100"), 0.2);
  return color;
}

const UIColor& expiresTextColor() {
  static const UIColor color = palette("Amber80");
  return color;
}

const UIColor& expiredTextColor() {
  static const UIColor color = palette("Red70");
  return color;
}

const UIColor& expiresTextBackground() {
  static const UIColor color = palette("Amber5");
  return color;
}

const UIColor& expiredTextBackground() {
  static const UIColor color = palette("Red0");
  return color;
}

const UIColor& documentGeneralIcon() {
  static const UIColor color = palette("Blue40");
  return color;
}

const UIColor& documentPdfIcon() {
  static const UIColor color = palette("Red70");
  return color;
}

const UIColor& documentImageIcon() {
  static const UIColor color = palette("Purple60");
  return color;
}

const UIColor& documentWordIcon() {
  static const UIColor color = palette("Blue60");
  return color;
}

}  // namespace Colors
