#include "VellomarMobile/Configuration/Fonts.h"

#include "VellomarMobile/Configuration/Sizes.h"

namespace Fonts {

UIFont::Weight weight(int numericWeight) {
  switch (numericWeight) {
    case 100:
      return UIFont::Weight::ultraLight();
    case 200:
      return UIFont::Weight::thin();
    case 300:
      return UIFont::Weight::light();
    case 400:
      return UIFont::Weight::regular();
    case 500:
      return UIFont::Weight::medium();
    case 600:
      return UIFont::Weight::semibold();
    case 700:
      return UIFont::Weight::bold();
    case 800:
      return UIFont::Weight::heavy();
    case 900:
      return UIFont::Weight::black();
    default:
      return UIFont::Weight::regular();
  }
}

UIFont systemFont(CGFloat size, int numericWeight) {
  return UIFont::systemFont(size, weight(numericWeight));
}

const UIFont& textTitle() {
  static const UIFont font = systemFont(17, 600);
  return font;
}

const UIFont& textSubtitle() {
  static const UIFont font = systemFont(17, 400);
  return font;
}

const UIFont& textEntry() {
  static const UIFont font = systemFont(17, 400);
  return font;
}

const UIFont& textCaption() {
  static const UIFont font = systemFont(12, 400);
  return font;
}

const UIFont& loginTitle() {
  static const UIFont font = systemFont(14, 500);
  return font;
}

const UIFont& loginField() {
  static const UIFont font = systemFont(17, 400);
  return font;
}

const UIFont& pinPadCaption() {
  static const UIFont font = systemFont(17, 400);
  return font;
}

const UIFont& pinPadDigit() {
  static const UIFont font = systemFont(32, 400);
  return font;
}

const UIFont& alertText() {
  static const UIFont font = systemFont(16, 400);
  return font;
}

const UIFont& alertHighlight() {
  static const UIFont font = systemFont(16, 700);
  return font;
}

const UIFont& homeTabTitle() {
  static const UIFont font = systemFont(10, 500);
  return font;
}

const UIFont& tasksTitleMonth() {
  static const UIFont font = systemFont(28, 700);
  return font;
}

const UIFont& tasksTitleYear() {
  static const UIFont font = systemFont(28, 500);
  return font;
}

const UIFont& dashboardToolbarTitle() {
  static const UIFont font = systemFont(22, 700);
  return font;
}

const UIFont& dashboardSubtitle() {
  static const UIFont font = systemFont(16, 400);
  return font;
}

const UIFont& dashboardPanelGroupTitle() {
  static const UIFont font = systemFont(17, 500);
  return font;
}

const UIFont& dashboardPanelNumber() {
  static const UIFont font = systemFont(48, 600);
  return font;
}

const UIFont& dashboardPanelTitle() {
  static const UIFont font = systemFont(17, 600);
  return font;
}

const UIFont& dashboardPanelTrend() {
  static const UIFont font = systemFont(12, 700);
  return font;
}

const UIFont& settingsSectionTitle() {
  static const UIFont font = systemFont(14, 500);
  return font;
}

const UIFont& settingsOptionTitle() {
  static const UIFont font = systemFont(15, 400);
  return font;
}

const UIFont& settingsOptionSubtitle() {
  static const UIFont font = systemFont(14, 400);
  return font;
}

const UIFont& calendarDay() {
  static const UIFont font = systemFont(12, 600);
  return font;
}

const UIFont& calendarDate() {
  static const UIFont font = systemFont(16, 600);
  return font;
}

const UIFont& carouselMenuTitle() {
  static const UIFont font = systemFont(16, 500);
  return font;
}

const UIFont& popupTitle() {
  static const UIFont font = systemFont(17, 600);
  return font;
}

const UIFont& stageTitle() {
  static const UIFont font = systemFont(14, 600);
  return font;
}

const UIFont& avatarM() {
  static const UIFont font = systemFont(Sizes::avatarM / 2, 400);
  return font;
}

const UIFont& titleBarTitle() {
  static const UIFont font = systemFont(17, 600);
  return font;
}

const UIFont& titleBarSubTitle() {
  static const UIFont font = systemFont(14, 400);
  return font;
}

const UIFont& titleBarButton() {
  static const UIFont font = systemFont(17, 400);
  return font;
}

const UIFont& titleBarCompletionButton() {
  static const UIFont font = systemFont(17, 600);
  return font;
}

const UIFont& cardTitle() {
  static const UIFont font = systemFont(17, 500);
  return font;
}

const UIFont& cardSubtitle() {
  static const UIFont font = systemFont(15, 400);
  return font;
}

const UIFont& cardPrimaryTitle() {
  static const UIFont font = systemFont(14, 500);
  return font;
}

const UIFont& cardSecondTitle() {
  static const UIFont font = systemFont(16, 500);
  return font;
}

const UIFont& cardButton() {
  static const UIFont font = systemFont(16, 500);
  return font;
}

const UIFont& cardNavigationLink() {
  static const UIFont font = systemFont(15, 600);
  return font;
}

const UIFont& cardOverdueTime() {
  static const UIFont font = systemFont(14, 400);
  return font;
}

const UIFont& cardPriority() {
  static const UIFont font = systemFont(14, 400);
  return font;
}

const UIFont& selectorTitle() {
  static const UIFont font = systemFont(17, 600);
  return font;
}

const UIFont& selectorSubtitle() {
  static const UIFont font = systemFont(14, 400);
  return font;
}

const UIFont& listSectionHeader() {
  static const UIFont font = systemFont(14, 500);
  return font;
}

const UIFont& listFieldTitle() {
  static const UIFont font = systemFont(14, 500);
  return font;
}

const UIFont& backButton() {
  static const UIFont font = UIFont::systemFont(17);
  return font;
}

const UIFont& actionSheetTitle() {
  static const UIFont font = systemFont(14, 500);
  return font;
}

const UIFont& actionSheetCancel() {
  static const UIFont font = systemFont(20, 500);
  return font;
}

const UIFont& actionSheetText() {
  static const UIFont font = systemFont(20, 400);
  return font;
}

const UIFont& validActionText() {
  static const UIFont font = systemFont(15, 500);
  return font;
}

}  // namespace Fonts
