/*
 * Connects a job's other contacts to a page of cards and a tapped card to that contact's record
 * screen. The page hands the view model's rows and a bound tap to Content; the tap stores the
 * contact in the view model's `detailState`, and the controller builds the screen to show for a
 * contact.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailOtherContacts/DetailOtherContactsViewController.h"

#include <string>
#include <utility>

#include "VellomarMobile/Controls/SwiftUI/SectionTitleView.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPersonCards.h"
#include "VellomarMobile/Screens/Shared/Openers/ContactDetailOpener.h"

std::shared_ptr<UIViewController> DetailOtherContactsViewController::detailViewController(
    const ProjectedContact& contact) {
  return screenOver<ContactDetailViewController>(viewModel->createDetailContactViewModel(contact));
}

AnyView DetailOtherContactsView::body() const {
  const auto& model = viewModel_.get();
  return Content(model->otherContacts(),
                 tap<const ProjectedContact&>(&DetailOtherContactsViewModel::tapOpenContactRecord));
}

AnyView DetailOtherContactsView::Content::body() const {
  // Cards are named by position from zero, so the third one is "detail-other-contact-2"; the
  // member pointer tells the shared card builder where a row keeps its person.
  return DetailSecondaryScreens::page(
      {SectionTitleView(Translatable::localized("other-contacts-detailview-section-title")),
       DetailSecondaryScreens::personCards(data, &ProjectedContactViewModel::contact, tap,
                                           "detail-other-contact-")});
}

std::shared_ptr<UIViewController> ScreenOpener<DetailOtherContactsViewController>::open(
    const std::shared_ptr<DetailOtherContactsViewModel>& viewModel) {
  return makeViewController<DetailOtherContactsViewController>(viewModel);
}
