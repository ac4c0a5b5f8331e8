/*
 * Turns a recruiter model into a new view model on each viewModel() call, so two calls for one
 * recruiter share no avatar image or loading flag.
 */
#include "VellomarMobile/Screens/Home/RecruiterViewModel.h"

#include <utility>

RecruiterViewModel::RecruiterViewModel(std::int64_t id, std::string givenName,
                                       std::string familyName, std::string avatarUrl)
    : id(id),
      givenName(std::move(givenName)),
      familyName(std::move(familyName)),
      avatarUrl(std::move(avatarUrl)) {}

template <>
std::shared_ptr<RecruiterViewModel> Recruiter::viewModel() const {
  return std::make_shared<RecruiterViewModel>(id, firstName, lastName, avatarUrl);
}
