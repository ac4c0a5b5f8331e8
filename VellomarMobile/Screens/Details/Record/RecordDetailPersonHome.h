#pragma once

#include <string>

#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailCardFields.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHome.h"

// A Details tab over a person's record (a candidate or a contact, see
// RecordDetailHome): the person's given and family name, from the record
// summary until the record has loaded and from the record then, name every
// secondary screen the tab opens.
template <class Tab, class Kind>
class RecordDetailPersonHome : public RecordDetailHome<Tab, Kind> {
  using Home = RecordDetailHome<Tab, Kind>;
  using Record = RecordOf<Kind>;

 public:
  using Home::Home;
  using KindHome = RecordDetailPersonHome;

  Published<std::string> firstName{this, ""};
  Published<std::string> lastName{this, ""};

  // The given and family name as a person's full name.
  std::string fullName() const { return detailCardPersonName(firstName.get(), lastName.get()); }
  std::string subtitle() const override { return fullName(); }

  void didInit() override {
    firstName = this->summaryGivenName();
    lastName = this->summaryFamilyName();
    Home::didInit();
  }

 protected:
  void take(const Record& record) override {
    firstName = record.firstName;
    lastName = record.lastName;
  }
};
