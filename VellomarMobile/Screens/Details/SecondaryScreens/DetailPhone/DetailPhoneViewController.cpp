/*
 * Lays out a phone number and a fax number as two rows on one titled card. The page passes the
 * view model's fixed data and a bound tap to Content, whose phone row sends its number back
 * through tapItemCall.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPhone/DetailPhoneViewController.h"

#include <utility>

#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailItemCellView.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Foundation/Translatable.h"

AnyView DetailPhoneView::body() const {
  return Content(viewModel_.get()->data,
                 tap<const std::string&>(&DetailPhoneViewModel::tapItemCall));
}

AnyView DetailPhoneView::Content::body() const {
  // A copy for the tap closure, which outlives this call; the number shown is therefore the number
  // called.
  const auto phone = data.phoneNumber;
  return DetailSecondaryScreens::cardPage(
      data.sectionTitle,
      DetailSecondaryScreens::card(
          {AnyView(DetailActiveCellView(Translatable::localized("detailcellview-phone-title"),
                                        phone, "", false, [tap = tap, phone] { tap(phone); }))
               .accessibilityIdentifier("detail-phone-number"),
           AnyView(DetailActiveCellView(Translatable::localized("detailcellview-fax-title"),
                                        data.faxNumber, "", true))
               .accessibilityIdentifier("detail-phone-fax")}));
}

std::shared_ptr<UIViewController> ScreenOpener<DetailPhoneViewController>::open(
    const std::shared_ptr<DetailPhoneViewModel>& viewModel) {
  return makeViewController<DetailPhoneViewController>(viewModel);
}
