#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPhone/DetailPhoneViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailItemCellView.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Foundation/Translatable.h"

AnyView DetailPhoneView::body() const {
  const auto& model = viewModel_.get();
  return Content(model->sectionTitle, model->phoneNumber, model->faxNumber,
                 tap<const std::string&>(&DetailPhoneViewModel::tapItemCall));
}

DetailPhoneView::Content::Content(std::string sectionTitle, std::string phoneNumber,
                                  std::string faxNumber,
                                  std::function<void(const std::string&)> tapCall)
    : sectionTitle(std::move(sectionTitle)),
      phoneNumber(std::move(phoneNumber)),
      faxNumber(std::move(faxNumber)),
      tapCall(std::move(tapCall)) {}

AnyView DetailPhoneView::Content::body() const {
  const auto tap = tapCall;
  const auto phone = phoneNumber;
  AnyView card = cardView(
      VStack({.spacing = 0},
             {AnyView(DetailActiveCellView(Translatable::localized("detailcellview-phone-title"),
                                           phoneNumber, "", false, [tap, phone] { tap(phone); }))
                  .accessibilityIdentifier("detail-phone-number"),
              AnyView(DetailActiveCellView(Translatable::localized("detailcellview-fax-title"),
                                           faxNumber, "", true))
                  .accessibilityIdentifier("detail-phone-fax")})
          .foregroundColor(DeclarativeColors::textPrimary())
          .font(DeclarativeFonts::settingsOptionTitle()));
  return DetailSecondaryScreens::cardPage(sectionTitle, card);
}

std::shared_ptr<UIViewController> ScreenOpener<DetailPhoneViewController>::open(
    const std::shared_ptr<DetailPhoneViewModel>& viewModel) {
  return makeViewController<DetailPhoneViewController>(viewModel);
}
