#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailOtherContacts/DetailOtherContactsViewController.h"

#include <string>
#include <utility>

#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailCardCellView.h"
#include "VellomarMobile/Controls/SwiftUI/SectionTitleView.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Shared/Openers/ContactDetailOpener.h"

void DetailOtherContactsViewController::viewDidLoad() {
  DetailSecondaryOpeningViewController::viewDidLoad();
  constrainToEdges(embed(DetailOtherContactsView(viewModel), *this), *view());
}

std::shared_ptr<UIViewController> DetailOtherContactsViewController::detailViewController(
    const ProjectedContact& contact) {
  return screenOver<ContactDetailViewController>(viewModel->createDetailContactViewModel(contact));
}

DetailOtherContactsView::DetailOtherContactsView(
    std::shared_ptr<DetailOtherContactsViewModel> viewModel)
    : viewModel_(this, std::move(viewModel)) {}

AnyView DetailOtherContactsView::body() const {
  const auto& model = viewModel_.get();
  std::weak_ptr<DetailOtherContactsViewModel> weak = model;
  return Content(model->otherContacts(), [weak](const ProjectedContact& contact) {
    if (auto model = weak.lock()) model->tapOpenContactRecord(contact);
  });
}

AnyView DetailOtherContactsView::Content::body() const {
  const auto rows = otherContacts;
  const auto tap = tapOpenContactRecord;
  AnyView cards = LazyVStack({ForEach(0, static_cast<int>(rows.size()), [rows, tap](int i) {
    const auto& row = rows[static_cast<std::size_t>(i)];
    const ProjectedContact& contact = row->contact;
    return AnyView(DetailCardCellView(row->avatarViewModel, Formattable::salutationName(contact),
                                      Formattable::employment(contact),
                                      Formattable::cityStateCountry(contact)))
        .contentShape(Rectangle())
        .onTapGesture(1, [tap, contact] { tap(contact); })
        .accessibilityIdentifier("detail-other-contact-" + std::to_string(i));
  })});
  return DetailSecondaryScreens::page(
      {SectionTitleView(Translatable::localized("other-contacts-detailview-section-title")),
       cards});
}

std::shared_ptr<UIViewController> ScreenOpener<DetailOtherContactsViewController>::open(
    const std::shared_ptr<DetailOtherContactsViewModel>& viewModel) {
  return makeViewController<DetailOtherContactsViewController>(viewModel);
}
