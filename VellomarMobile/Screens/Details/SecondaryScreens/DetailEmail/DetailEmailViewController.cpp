#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailEmail/DetailEmailViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailItemCellView.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Foundation/Translatable.h"

AnyView DetailEmailView::body() const {
  const auto& model = viewModel_.get();
  return Content(model->sectionTitle, model->mainEmail, model->otherEmails,
                 tap<const std::string&>(&DetailEmailViewModel::tapItemEmail));
}

DetailEmailView::Content::Content(std::string sectionTitle, std::string mainEmail,
                                  std::vector<std::string> otherEmails,
                                  std::function<void(const std::string&)> tapEmail)
    : sectionTitle(std::move(sectionTitle)),
      mainEmail(std::move(mainEmail)),
      otherEmails(std::move(otherEmails)),
      tapEmail(std::move(tapEmail)) {}

AnyView DetailEmailView::Content::otherEmailsView() const {
  const auto emails = otherEmails;
  const auto tap = tapEmail;
  // Rows go by position: two equal addresses are two rows.
  AnyView rows =
      LazyVStack({.spacing = Sizes::spacingM},
                 {ForEach(0, static_cast<int>(emails.size()), [emails, tap](int i) {
                   const std::string& email = emails[static_cast<std::size_t>(i)];
                   return DetailRowParts::tappable(
                              HStack({.spacing = Sizes::spacingXS},
                                     {AnyView(Text(email))
                                          .font(DeclarativeFonts::textEntry())
                                          .foregroundColor(DeclarativeColors::textActionPrimary()),
                                      Spacer()}),
                              email, [tap, email] { tap(email); })
                       .accessibilityIdentifier("detail-email-other-" + std::to_string(i));
                 })});
  return VStack({.alignment = HorizontalAlignment::leading, .spacing = Sizes::spacingS},
                {HStack({.spacing = Sizes::spacingXS},
                        {AnyView(Text(Translatable::localized("emaildetailview-secondary-email")))
                             .font(DeclarativeFonts::cardTitle()),
                         Spacer()}),
                 rows})
      .padding(EdgeSet::horizontal(), Sizes::spacingM)
      .padding(EdgeSet::vertical(), Sizes::spacingS);
}

AnyView DetailEmailView::Content::body() const {
  const auto tap = tapEmail;
  const auto main = mainEmail;
  AnyView card = cardView(
      VStack({.spacing = 0},
             {AnyView(DetailActiveCellView(Translatable::localized("emaildetailview-title"),
                                           mainEmail, "", false, [tap, main] { tap(main); }))
                  .accessibilityIdentifier("detail-email-main"),
              otherEmailsView()})
          .foregroundColor(DeclarativeColors::textPrimary())
          .font(DeclarativeFonts::settingsOptionTitle()));
  return DetailSecondaryScreens::cardPage(sectionTitle, card);
}

std::shared_ptr<UIViewController> ScreenOpener<DetailEmailViewController>::open(
    const std::shared_ptr<DetailEmailViewModel>& viewModel) {
  return makeViewController<DetailEmailViewController>(viewModel);
}
