#pragma once

#include <memory>
#include <vector>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/AvatarViewModelBuilder.h"
#include "VellomarMobile/Controls/UIKit/AvatarHandle.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Models/Shared/AvatarConfiguration.h"

namespace DetailSecondaryScreens {

// The avatar of a person of a list: its picture's address and initials in
// the person style.
template <class Person>
AvatarConfiguration personAvatar(const Person& person) {
  return {.url = person.avatarUrl,
          .initials = Formattable::initials(person),
          .style = AvatarStyle::person};
}

// Appends one row of a list of people (a candidate match, another contact)
// per person, in the order given, to `rows`: the row is made from the
// person's id, the person, and the handle of its avatar (the view model is
// made when the row's card is built, see personAvatar).
template <class Row, class Person>
void appendPersonRows(const std::shared_ptr<AvatarViewModelBuilder>& builder,
                      const std::vector<Person>& people, std::vector<std::shared_ptr<Row>>& rows) {
  rows.reserve(rows.size() + people.size());
  for (const auto& person : people) {
    rows.push_back(std::make_shared<Row>(person.id, person, AvatarHandle(builder)));
  }
}

}  // namespace DetailSecondaryScreens
