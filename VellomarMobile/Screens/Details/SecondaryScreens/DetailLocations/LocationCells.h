#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Models/Shared/Address.h"

// The rows of one office on the locations screen.

// The office's address on one line (lines, city, state, country) as a
// wrapping row in the action colour; a tap opens it in the maps app. A
// rule follows unless the office has no phone, fax or web address.
struct AddressCellView : View {
  explicit AddressCellView(Address location) : location(std::move(location)) {}
  AnyView body() const override;

  Address location;
};

// The placeholder address row ("No address") of an office with nothing to
// show; no rule, no action.
struct EmptyAddressCellView : View {
  AnyView body() const override;
};

// A view of one office and what its rows ask for: a call to a number, the
// office's phone screen.
struct OfficeView : View {
  OfficeView(Address location, std::function<void(const std::string&)> tapCall,
             std::function<void(const Address&)> tapOpenPhoneList)
      : location(std::move(location)),
        tapCall(std::move(tapCall)),
        tapOpenPhoneList(std::move(tapOpenPhoneList)) {}

  Address location;
  std::function<void(const std::string&)> tapCall;
  std::function<void(const Address&)> tapOpenPhoneList;
};

// The number row of an office and the rule under it:
// - phone and fax: "Phone", the phone number over the label "Fax", and a
//   chevron; a tap on the number calls it (`tapCall`), a tap anywhere else
//   opens the office's phone screen (`tapOpenPhoneList`);
// - phone only: the phone row, a tap on the number calls it;
// - fax only: the fax row, which takes no tap;
// - neither: no row.
// The rule follows only when the office has a web address.
struct PhoneFaxCellView : OfficeView {
  using OfficeView::OfficeView;
  AnyView body() const override;

 private:
  AnyView combinedRow() const;
};
