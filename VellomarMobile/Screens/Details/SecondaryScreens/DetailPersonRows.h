#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Models/Shared/AvatarConfiguration.h"

namespace DetailSecondaryScreens {

// Appends one row of a list of people (a candidate match, another contact)
// per person, in the order given, to `rows`: the row is made from the
// person's id, the person, and an avatar of its picture's address and
// initials in the person style.
template <class Row, class Person>
void appendPersonRows(ViewModelBuilder& builder, const std::vector<Person>& people,
                      std::vector<std::shared_ptr<Row>>& rows) {
  rows.reserve(rows.size() + people.size());
  for (const auto& person : people) {
    auto avatar =
        builder.createAvatarViewModel(AvatarConfiguration{.url = person.avatarUrl,
                                                          .initials = Formattable::initials(person),
                                                          .style = AvatarStyle::person});
    rows.push_back(makeViewModel<Row>(person.id, person, std::move(avatar)));
  }
}

}  // namespace DetailSecondaryScreens
