#include "VellomarMobile/Screens/Details/Record/DetailHomeRowTarget.h"

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"

// The header names the card kinds without their values, so its defaults
// are each kind's first value: a call and skills.
static_assert(DetailHomeRowTarget{}.active == DetailActiveItemType::call);
static_assert(DetailHomeRowTarget{}.text == DetailTextItemType::skills);

DetailHomeRowTarget DetailHomeRowTarget::folder() {
  return textOf(DetailTextItemType::folder);
}

DetailHomeRowTarget DetailHomeRowTarget::emailList() {
  return listOf(DetailActiveItemType::email);
}
