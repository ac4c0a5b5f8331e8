/*
 * Builds an avatar that also carries a contact's id and names, with initials worked out from the
 * contact at that moment.
 */
#include "VellomarMobile/Screens/Home/Interviews/InterviewItemContactViewModel.h"

#include <utility>

#include "VellomarMobile/Foundation/Formattable.h"

InterviewItemContactViewModel::InterviewItemContactViewModel(
    AvatarDependencies dependencies, std::int64_t id, const std::string& firstName,
    const std::string& lastName, const std::string& initials, const std::string& avatarUrl)
    : AvatarViewModel(std::move(dependencies), avatarUrl) {
  // The base constructor receives only the picture's address, so the initials are set here.
  // `this->` is needed because the parameters hide the fields.
  this->id = id;
  this->firstName = firstName;
  this->lastName = lastName;
  this->initials = initials;
}

std::shared_ptr<InterviewItemContactViewModel> interviewItemContactViewModel(
    const InterviewContact& contact, AvatarViewModel::AvatarDependencies dependencies) {
  return std::make_shared<InterviewItemContactViewModel>(
      std::move(dependencies), contact.id, contact.firstName, contact.lastName,
      Formattable::initials(contact), contact.avatarUrl);
}
