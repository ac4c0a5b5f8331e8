/*
 * Copies the tapped row's values into published fields once, at construction, and turns the row
 * into the keys that open the job, candidate and contact screens. Navigation takes two steps: a
 * show method sets `displayState`, then a create method builds the view model of that screen, with
 * this object as its presenter. When the child reports its dismissal, `displayState` is emptied
 * again. The row stays in `interviewItem`; the avatars, the title and the job and candidate keys
 * are read from it at call time, not from the copies.
 */
#include "VellomarMobile/Screens/Home/Interviews/InterviewDetailViewModel.h"

#include <utility>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/ViewModelBuilder.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"

// Whether the row can be opened is settled here, from the presence of a contact, and is const from
// then on. In the body `interviewer` means the parameter, which hides the member of the same name.
InterviewerViewModel::InterviewerViewModel(AvatarViewModel::AvatarDependencies dependencies,
                                           const Interviewer& interviewer)
    : isDetailAvailable(interviewer.contact.has_value()), interviewer(interviewer) {
  fullName = Formattable::fullName(interviewer);
  position = interviewer.role;
  // The dependencies are moved into the avatar, so nothing after this statement may use them.
  auto avatar = std::make_shared<AvatarViewModel>(
      std::move(dependencies), AvatarConfiguration{.url = interviewer.avatarUrl,
                                                   .initials = Formattable::initials(interviewer)});
  avatar->loadAvatar();
  avatarViewModel = std::move(avatar);
}

InterviewDetailViewModel::InterviewDetailViewModel(
    PageDependencies pageDependencies, AvatarViewModel::AvatarDependencies avatarDependencies,
    std::shared_ptr<InterviewsItemViewModel> item,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : DetailPageViewModel(std::move(pageDependencies), 0, false, nullptr, PageMode::view,
                          presentingViewModel) {
  // `item` must not be null, as it is read from here on without a check.
  noCompany = item->noCompany.get();
  std::vector<std::shared_ptr<InterviewerViewModel>> interviewers;
  for (const auto& interviewer : item->interviewers) {
    // `avatarDependencies` is copied for each row. Moving it would leave the second interviewer
    // with a moved-from value.
    interviewers.push_back(std::make_shared<InterviewerViewModel>(avatarDependencies, interviewer));
  }
  interviewersViewModel = std::move(interviewers);
  jobTitle = item->jobTitle.get();
  // Only the start is formatted, so an interview that runs past midnight is shown under the day it
  // begins.
  interviewDate = Formatting::format(item->startAt.get(), *Formatting::taskEntryDateFormatter());
  interviewTime = item->formattedInterviewTime.get();
  interviewLocation = item->interviewLocation;
  companyName = item->companyName.get();
  companyAddress = item->companyAddress;
  candidateFullName = item->candidateFullName.get();
  candidateRole = item->candidateRole;
  candidateCompany = item->candidateCompany;
  candidateAddress = item->candidateAddress;
  candidateStatus = item->candidateStatus;
  // The move has to come last: the lines above read through `item`, which is null afterwards.
  interviewItem = std::move(item);
}

std::shared_ptr<AvatarViewModel> InterviewDetailViewModel::companyAvatarViewModel() const {
  return interviewItem.get()->companyAvatarViewModel;
}

std::shared_ptr<AvatarViewModel> InterviewDetailViewModel::candidateAvatarViewModel() const {
  return interviewItem.get()->avatarViewModel();
}

std::optional<std::string> InterviewDetailViewModel::titleBar() const {
  return Translatable::localized("interviewsview-interview-type",
                                 formattedType(interviewItem.get()->interviewType.get()));
}

std::string InterviewDetailViewModel::getDirection() const {
  const auto location = interviewLocation.get();
  // The test is for presence, not content, so a location that is present but blank still goes to
  // `locationDirection`.
  return location ? String::locationDirection(*location) : std::string();
}

std::optional<SearchJob> InterviewDetailViewModel::searchJob() const {
  const auto& item = *interviewItem.get();
  // This check guards the `item.job->` reads below. The company's details may be missing even when
  // there is a job, so they fall back to empty strings.
  if (!item.job) return std::nullopt;
  return SearchJob::make(item.job->id, item.job->jobStatus,
                         {.firstName = item.candidateFirstName.get(),
                          .lastName = item.candidateLastName.get(),
                          .salutation = item.candidateSalutation.get(),
                          .jobTitle = item.job->title,
                          .companyName = item.companyName.get().value_or(""),
                          .avatarUrl = item.companyAvatarUrl.value_or(""),
                          .city = item.companyCity.value_or(""),
                          .state = item.companyState.value_or(""),
                          .country = item.companyCountry.value_or("")});
}

// Unlike `searchJob`, this has no empty result, because a row is made from an interview's
// candidate.
SearchCandidate InterviewDetailViewModel::searchCandidate() const {
  const auto& item = *interviewItem.get();
  return SearchCandidate::make(item.candidateId, item.candidateStatus,
                               {.firstName = item.candidateFirstName.get(),
                                .lastName = item.candidateLastName.get(),
                                .salutation = item.candidateSalutation.get(),
                                .jobTitle = item.candidateRole,
                                .companyName = item.candidateCompany,
                                .avatarUrl = item.candidateAvatarUrl,
                                .city = item.candidateCity,
                                .state = item.candidateState,
                                .country = item.candidateCountry});
}

SearchContact InterviewDetailViewModel::searchContact(const Interviewer& interviewer) const {
  const auto& contact = interviewer.contact;
  // One branch is `nullopt`, so the conditional makes a temporary optional, which the const
  // reference keeps alive until the method ends. It is empty both without a contact and for a
  // contact without an address, so one test per field covers both cases below.
  const auto& address = contact ? contact->address : std::nullopt;
  // With user id 7 and contact id 12 the key gets 7; with only contact id 12 it gets 12; with
  // neither it gets -1.
  return SearchContact::make(interviewer.userId.value_or(interviewer.contactId.value_or(-1)),
                             contact ? contact->contactStatus : std::nullopt,
                             {.firstName = interviewer.firstName,
                              .lastName = interviewer.lastName,
                              .salutation = interviewer.salutation,
                              .jobTitle = interviewer.role,
                              .companyName = contact ? contact->companyName : "",
                              .avatarUrl = interviewer.avatarUrl,
                              .city = address ? address->city : "",
                              .state = address ? address->state : "",
                              .country = address ? address->country : ""});
}

void InterviewDetailViewModel::showJobDetail() {
  // Set whether or not the interview has a job. The job is looked at in
  // `createJobDetailViewModel`, whose caller must expect null.
  displayState = DisplayState(isShowingJobDetail{});
}

std::shared_ptr<JobDetailViewModel> InterviewDetailViewModel::createJobDetailViewModel() {
  const auto key = searchJob();
  if (!key) return nullptr;
  return viewModelBuilder()->createJobDetailViewModel(*key, sharedAs<PresentingViewModel>());
}

void InterviewDetailViewModel::showCandidateDetail() {
  displayState = DisplayState(isShowingCandidateDetail{});
}

std::shared_ptr<CandidateDetailViewModel>
InterviewDetailViewModel::createCandidateDetailViewModel() {
  return viewModelBuilder()->createCandidateDetailViewModel(searchCandidate(),
                                                            sharedAs<PresentingViewModel>());
}

void InterviewDetailViewModel::showContactDetail(const InterviewerViewModel& interviewer) {
  if (!interviewer.isDetailAvailable) return;
  // The state holds its own copy of the interviewer, so whoever reacts to it can pass that to
  // `createContactDetailViewModel` without needing the row.
  displayState = DisplayState(isShowingContactDetail{interviewer.interviewer});
}

std::shared_ptr<ContactDetailViewModel> InterviewDetailViewModel::createContactDetailViewModel(
    const Interviewer& interviewer) {
  return viewModelBuilder()->createContactDetailViewModel(searchContact(interviewer),
                                                          sharedAs<PresentingViewModel>());
}

void InterviewDetailViewModel::titleBarLeadingButtonTapped() {
  if (auto presenting = presentingViewModel())
    presenting->childViewModelDidDismiss(DismissMode::manual);
}

// The mode is ignored because each way of closing has the same result. `displayState` holds at
// most one screen, so a single reset serves the job, candidate and contact screens alike.
void InterviewDetailViewModel::childViewModelDidDismiss(DismissMode) {
  displayState = std::nullopt;
}
