/*
 * Shows a record's main e-mail address and its other addresses on one card. The page's body()
 * binds the view model's tapItemEmail into a callback and gives it to Content with the data. Every
 * row, main or other, reports its address through that one callback, so what a tap does is decided
 * in the view model and not here.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailEmail/DetailEmailViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailItemCellView.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Foundation/Translatable.h"

AnyView DetailEmailView::body() const {
  return Content(viewModel_.get()->data,
                 tap<const std::string&>(&DetailEmailViewModel::tapItemEmail));
}

AnyView DetailEmailView::Content::otherEmailsView() const {
  // Copied so that the row closure owns the addresses and can still build rows once this function
  // has returned.
  const auto emails = data.otherEmails;
  // Rows go by position: two equal addresses are two rows.
  AnyView rows =
      LazyVStack({.spacing = Sizes::spacingM},
                 {ForEach(0, static_cast<int>(emails.size()), [emails, tap = tap](int i) {
                   // This reference points into the closure's list, but the tap closure below
                   // captures the address itself by copy, so a later tap doesn't depend on the
                   // list.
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
  // The heading stands outside the lazy stack and is drawn whatever the number of addresses; with
  // none, ForEach runs from 0 to 0 and adds no rows under it.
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
  // A local copy lets the tap closure carry the address without holding on to this Content.
  const auto main = data.mainEmail;
  return DetailSecondaryScreens::cardPage(
      data.sectionTitle,
      DetailSecondaryScreens::card(
          {AnyView(DetailActiveCellView(Translatable::localized("emaildetailview-title"), main, "",
                                        false, [tap = tap, main] { tap(main); }))
               .accessibilityIdentifier("detail-email-main"),
           otherEmailsView()}));
}

std::shared_ptr<UIViewController> ScreenOpener<DetailEmailViewController>::open(
    const std::shared_ptr<DetailEmailViewModel>& viewModel) {
  return makeViewController<DetailEmailViewController>(viewModel);
}
