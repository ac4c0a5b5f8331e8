/*
 * Builds the address and number rows of one office from its Address, on top of the shared detail
 * rows. Which number row appears depends on which of the phone and fax texts are empty, and a
 * row's closing rule depends on whether the office has anything further to list. The number rows
 * act only through the two callbacks they were given, while the address row opens the address
 * itself.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailLocations/LocationCells.h"

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailItemCellView.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailWrappingCellView.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/URLHelpers.h"

AnyView AddressCellView::body() const {
  // Built once and captured by copy, so the text shown and the address a tap opens are the same
  // string.
  const std::string full = location.full();
  return DetailWrappingCellView(Translatable::localized("detailcellview-address-title"), full, "",
                                true, location.isOthersEmpty(),
                                [full] { String::openAddress(full); });
}

AnyView EmptyAddressCellView::body() const {
  return DetailActiveCellView(Translatable::localized("detailcellview-address-title"), "",
                              Translatable::localized("detailview-detail-address-placeholder"),
                              true);
}

AnyView PhoneFaxCellView::combinedRow() const {
  // The callbacks and the office are copied into locals because the tap closures live on in the
  // returned view, after this call has ended; capturing `this` would tie them to the lifetime of
  // the cell.
  const auto call = tapCall;
  const auto open = tapOpenPhoneList;
  const Address office = location;
  // The number has a gesture of its own nested in the row's, and its rectangular content shape
  // makes the whole text box tappable, not just the glyphs.
  AnyView number = AnyView(Text(location.phone))
                       .font(DeclarativeFonts::textEntry())
                       .foregroundColor(DeclarativeColors::textActionPrimary())
                       .contentShape(Rectangle())
                       .onTapGesture(1, [call, office] { call(office.phone); })
                       .accessibilityIdentifier("location-phone-number");
  AnyView row = HStack(
      {.spacing = Sizes::spacingXS},
      {AnyView(Text(Translatable::localized("detailcellview-phone-title")))
           .font(DeclarativeFonts::cardTitle()),
       Spacer(),
       VStack({.alignment = HorizontalAlignment::trailing, .spacing = Sizes::spacingXXS},
              {number,
               AnyView(Text(Translatable::localized("detailview-detail-phone-other-fax-title")))
                   .font(DeclarativeFonts::textEntry())
                   .foregroundColor(DeclarativeColors::textSecondary())}),
       AnyView(Image::systemName("chevron.forward"))
           .foregroundColor(DeclarativeColors::disclosureIcon())});
  // The shape is set after the padding, so the margins and the empty gap made by the Spacer take
  // the row's tap too.
  return DetailRowParts::padded(row)
      .contentShape(Rectangle())
      .onTapGesture(1, [open, office] { open(office); })
      .accessibilityIdentifier("location-phone-list");
}

AnyView PhoneFaxCellView::body() const {
  std::vector<AnyView> parts;
  // Both texts are tested first, so the later branches mean exactly one is filled: a phone with an
  // empty fax takes the second, an empty phone with a fax the third. With both empty, only the
  // rule part is left in the group.
  if (!location.phone.empty() && !location.fax.empty()) {
    parts.push_back(combinedRow());
  } else if (!location.phone.empty()) {
    const auto call = tapCall;
    const std::string phone = location.phone;
    parts.push_back(
        AnyView(DetailActiveCellView(Translatable::localized("detailcellview-phone-title"), phone,
                                     "", true, [call, phone] { call(phone); }))
            .accessibilityIdentifier("location-phone"));
  } else if (!location.fax.empty()) {
    parts.push_back(
        AnyView(DetailActiveCellView(Translatable::localized("detailcellview-fax-title"),
                                     location.fax, "", true))
            .accessibilityIdentifier("location-fax"));
  }
  // Added in every case, apart from the branches, because it depends on the web address and not on
  // the numbers.
  parts.push_back(DetailRowParts::bottomRule(location.url.empty()));
  return Group(std::move(parts));
}
