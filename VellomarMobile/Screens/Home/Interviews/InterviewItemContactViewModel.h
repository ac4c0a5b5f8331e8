#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Models/Interviews/InterviewParts.h"

// The avatar of an interviewer's contact record, which also knows the
// contact's id and names (a person to `Formattable`: the full name and
// initials follow the names). The avatar's own initials are those given
// when it is made. Making it downloads nothing.
class InterviewItemContactViewModel : public AvatarViewModel {
 public:
  InterviewItemContactViewModel(AvatarDependencies dependencies, std::int64_t id,
                                const std::string& firstName, const std::string& lastName,
                                const std::string& initials, const std::string& avatarUrl);

  Published<std::int64_t> id{this, 0};
  Published<std::string> firstName{this, ""};
  Published<std::string> lastName{this, ""};

  std::string givenName() const { return firstName.get(); }
  std::string familyName() const { return lastName.get(); }
};

// The contact's avatar: its id, names, person initials and picture.
std::shared_ptr<InterviewItemContactViewModel> interviewItemContactViewModel(
    const InterviewContact& contact, AvatarViewModel::AvatarDependencies dependencies);
