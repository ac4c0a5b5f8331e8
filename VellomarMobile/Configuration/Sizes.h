#pragma once

#include <cstdint>

#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIGeometry.h"

// The app's measures: corner radii, spacings, icon and avatar sizes, bar,
// button and cell dimensions, a few animation and dimming factors, the form
// section insets and the largest document that may be uploaded. Layout code
// names one of these instead of writing a number. Lengths are in points.
namespace Sizes {

// Corner radii.
inline constexpr CGFloat radiusS = 4;
inline constexpr CGFloat radiusM = 8;
inline constexpr CGFloat radiusL = 12;
inline constexpr CGFloat radiusSL = 16;
inline constexpr CGFloat radiusXL = 24;

// Paddings and stack spacings.
inline constexpr CGFloat spacingXXXS = 2;
inline constexpr CGFloat spacingXXS = 4;
inline constexpr CGFloat spacingXSS = 6;
inline constexpr CGFloat spacingXS = 8;
inline constexpr CGFloat spacingSS = 10;
inline constexpr CGFloat spacingS = 12;
inline constexpr CGFloat spacingM = 16;
inline constexpr CGFloat spacingML = 20;
inline constexpr CGFloat spacingL = 24;
inline constexpr CGFloat spacingXL = 32;
inline constexpr CGFloat spacingXXL = 64;

// Icons, PIN pad, floating add button and command buttons.
inline constexpr CGFloat iconL = 24;
inline constexpr CGFloat pinPadDotHeight = 20;
inline constexpr CGFloat pinPadButtonHeight = 72;
inline constexpr CGFloat fabWidth = 56;
inline constexpr CGFloat fabHeight = 56;
inline constexpr CGFloat fabBottomPadding = 34;
inline constexpr CGFloat commandButtonWidth = 100;
inline constexpr CGFloat commandButtonHeight = 48;
inline constexpr CGFloat commandBarBottomPadding = 38;

// Avatar diameters, and the border widths that go with the diameter of the
// same suffix.
inline constexpr CGFloat avatarXXS = 16;
inline constexpr CGFloat avatarXS = 24;
inline constexpr CGFloat avatarS = 32;
inline constexpr CGFloat avatarP = 40;
inline constexpr CGFloat avatarM = 48;
inline constexpr CGFloat avatarL = 64;
inline constexpr CGFloat avatarXL = 88;
inline constexpr CGFloat avatarBorderNone = 0;
inline constexpr CGFloat avatarBorderXS = 1;
inline constexpr CGFloat avatarBorderS = 1;
inline constexpr CGFloat avatarBorderP = 2;
inline constexpr CGFloat avatarBorderM = 3;
inline constexpr CGFloat avatarBorderL = 4;
inline constexpr CGFloat avatarBorderXL = 4;

// Carousel bar and record status bar.
inline constexpr CGFloat carouselBarHeight = 40;
inline constexpr CGFloat carouselBarIndicatorHeight = 2;
inline constexpr CGFloat carouselBarIconHeight = 16;
inline constexpr CGFloat statusBarHeight = 24;
inline constexpr CGFloat statusBarIconHeight = 12;

// Empty states and document lists.
inline constexpr CGFloat emptyViewTopOffset = 150;
inline constexpr CGFloat emptyViewActionButtonHeight = 44;
inline constexpr CGFloat emptyViewWidth = 320;
inline constexpr CGFloat emptyViewHeight = 400;
inline constexpr CGFloat emptyImageViewSize = 240;
inline constexpr CGFloat emptyViewTextLineHeight = 20;
inline constexpr CGFloat emptySearchViewPaddingTop = 42;
inline constexpr CGFloat emptyListsViewPaddingTop = 0;
inline constexpr CGFloat emptyListsImageViewHeight = 217;
inline constexpr CGFloat emptyDocumentsViewPaddingTop = 30;
inline constexpr CGFloat emptyDocumentsViewHeight = 260;
inline constexpr CGFloat documentIconSize = 16;
inline constexpr CGFloat valueListsImageViewHeight = 147;

// Lists, cards and the bottom sheet.
inline constexpr CGFloat listTitleHeight = 40;
inline constexpr CGFloat cardActionButtonHeight = 44;
inline constexpr CGFloat handleBarWidth = 40;
inline constexpr CGFloat handleBarHeight = 5;
// The alpha of the black dimming view behind the page selector sheet.
inline constexpr double maxDimmedAlpha = 0.2;

// Title and navigation bars.
inline constexpr CGFloat navigationBarHeight = 52;
inline constexpr CGFloat navigationBarTitleWidth = 190;
inline constexpr CGFloat titleBarHeight = 52;
inline constexpr CGFloat titleBarButtonWidth = 65;
inline constexpr CGFloat scrollableViewHeight = 64;
inline constexpr CGFloat titleViewHeight = 33;

// Cells, settings and detail screens.
inline constexpr CGFloat settingsCellViewMinHeight = 53;
inline constexpr CGFloat selectCellViewHeight = 96;
inline constexpr CGFloat selectBoxWidth = 24 + 2 * spacingM;
inline constexpr CGFloat primaryRecordTypeCellViewHeight = 52;
inline constexpr CGFloat logoSettingFooterWidth = 180;
inline constexpr CGFloat logoSettingFooterHeight = 30;
inline constexpr CGFloat disclosureWidth = 12;
// The scale, in both directions, of a list page's pull-to-refresh control.
inline constexpr CGFloat refreshControlScale = 0.65;
inline constexpr CGFloat cardIconSize = 16;
inline constexpr CGFloat textCellMinWidth = 50;
inline constexpr CGFloat textCellBgHeight = 30;
inline constexpr CGFloat textCellExpireHeight = 18;
inline constexpr CGFloat closeButtonSize = 28;
// The bottom inset of the scrolling content of record pages, secondary
// screens and their web views: clear of the command bar and the add button.
inline constexpr CGFloat scrollInsetBottom =
    commandBarBottomPadding + commandButtonHeight / 2 + fabHeight / 2 + spacingL;

// Floating actions menu.
// The alpha of the menu's background view.
inline constexpr double menuDimmedAlpha = 0.7;
// Spring damping and initial velocity of the menu's show and hide animation.
inline constexpr double floatingDamping = 0.7;
inline constexpr double floatingSpringVelocity = 1;
inline constexpr CGFloat floatingMenuIconSize = 20;
inline constexpr CGFloat floatingActionViewMargin = 20;
inline constexpr CGFloat floatingActionButtonSize = 48;
inline constexpr CGFloat floatingActionBottom =
    fabBottomPadding + fabHeight + floatingActionViewMargin;

// Image and menu action sheets.
inline constexpr CGFloat actionSheetButtonHeight = 50;
inline constexpr CGFloat actionSheetCancelHeight = 60;
inline constexpr CGFloat actionSheetSeparatorHeight = 0.5;

// The largest document, in bytes, that may be added to a record (25 MiB).
inline constexpr std::uint64_t limitFileSize = 25ull * 1024 * 1024;

// The inset of the content placed inside a form section.
inline constexpr NSDirectionalEdgeInsets formSectionInset{spacingM, spacingM, spacingM, spacingM};

}  // namespace Sizes

// Animation durations, in seconds.
namespace Durations {

// Plain animations of the screens and the menu action sheet.
inline constexpr double defaultDuration = 0.3;
// The floating menu's spring animation.
inline constexpr double maxDuration = 1;

}  // namespace Durations
