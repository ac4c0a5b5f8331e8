#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarViewModel.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Models/Interviews/InterviewParts.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewsItemViewModel.h"

class CandidateDetailViewModel;
class JobDetailViewModel;
class ContactDetailViewModel;

// One interviewer row of the interview detail: the interviewer's avatar
// (loading from the moment the row exists), full name and position, and
// whether the row opens the interviewer's contact record (only when the
// interviewer comes with one). Its texts are worked out once.
class InterviewerViewModel : public ObservableObject {
 public:
  InterviewerViewModel(AvatarViewModel::AvatarDependencies dependencies,
                       const Interviewer& interviewer);

  Published<std::shared_ptr<AvatarViewModel>> avatarViewModel{this, nullptr};
  Published<std::string> fullName{this, ""};
  Published<std::string> position{this, ""};
  const bool isDetailAvailable;
  Interviewer interviewer;
};

// The interview detail screen's state: the texts of the tapped row (a
// snapshot taken when the screen is made), the row's own company and
// candidate avatars, one row per interviewer, and which record screen is to
// show on top (`displayState`). It asks the service nothing.
//
// Made with makeViewModel<InterviewDetailViewModel>(...). Main thread only.
class InterviewDetailViewModel : public DetailPageViewModel, public DetailTitleBarViewModel {
 public:
  // The record screen to show over the interview.
  struct isShowingContactDetail {
    Interviewer interviewer;
    friend bool operator==(const isShowingContactDetail&, const isShowingContactDetail&) = default;
  };
  struct isShowingJobDetail {
    friend bool operator==(const isShowingJobDetail&, const isShowingJobDetail&) = default;
  };
  struct isShowingCandidateDetail {
    friend bool operator==(const isShowingCandidateDetail&,
                           const isShowingCandidateDetail&) = default;
  };
  using DisplayState =
      std::variant<isShowingContactDetail, isShowingJobDetail, isShowingCandidateDetail>;

  template <class Root>
  InterviewDetailViewModel(const std::shared_ptr<Root>& dependencies,
                           std::shared_ptr<InterviewsItemViewModel> interviewItem,
                           const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : InterviewDetailViewModel(PageDependencies(dependencies),
                                 AvatarViewModel::AvatarDependencies(dependencies),
                                 std::move(interviewItem), presentingViewModel) {}
  InterviewDetailViewModel(PageDependencies pageDependencies,
                           AvatarViewModel::AvatarDependencies avatarDependencies,
                           std::shared_ptr<InterviewsItemViewModel> interviewItem,
                           const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  Published<std::shared_ptr<InterviewsItemViewModel>> interviewItem{this, nullptr};
  Published<std::vector<std::shared_ptr<InterviewerViewModel>>> interviewersViewModel{this, {}};
  Published<std::optional<std::string>> jobTitle{this, std::nullopt};
  Published<std::optional<std::string>> companyName{this, std::nullopt};
  Published<std::optional<std::string>> companyAddress{this, std::nullopt};
  Published<bool> noCompany{this, false};
  // The start's day in the long form with the weekday, and the time range.
  Published<std::optional<std::string>> interviewDate{this, std::nullopt};
  Published<std::optional<std::string>> interviewTime{this, std::nullopt};
  Published<std::optional<std::string>> interviewLocation{this, std::nullopt};
  Published<std::optional<std::string>> candidateFullName{this, std::nullopt};
  Published<std::optional<std::string>> candidateRole{this, std::nullopt};
  Published<std::optional<std::string>> candidateAddress{this, std::nullopt};
  Published<std::optional<std::string>> candidateCompany{this, std::nullopt};
  Published<std::optional<Status>> candidateStatus{this, std::nullopt};
  Published<std::optional<DisplayState>> displayState{this, std::nullopt};

  // The row's own avatars, shared with the list.
  std::shared_ptr<AvatarViewModel> companyAvatarViewModel() const;
  std::shared_ptr<AvatarViewModel> candidateAvatarViewModel() const;
  // "interviewsview-interview-type" filled with the type's name.
  std::optional<std::string> titleBar() const override;

  // The location as a link to open: a meeting link made secure, else a
  // maps search of the address; empty without a location.
  std::string getDirection() const;
  // The keys the record screens of the job (none without one), the
  // candidate and an interviewer's contact are opened with. The contact is
  // found by the interviewer's user id, else its contact id, else -1.
  std::optional<SearchJob> searchJob() const;
  SearchCandidate searchCandidate() const;
  SearchContact searchContact(const Interviewer& interviewer) const;

  void showJobDetail();
  // The job's record screen, presented by this interview; none without a
  // job.
  std::shared_ptr<JobDetailViewModel> createJobDetailViewModel();
  void showCandidateDetail();
  // The candidate's record screen, presented by this interview.
  std::shared_ptr<CandidateDetailViewModel> createCandidateDetailViewModel();
  // Nothing for an interviewer without a contact record.
  void showContactDetail(const InterviewerViewModel& interviewer);
  // The interviewing contact's record screen, presented by this interview.
  std::shared_ptr<ContactDetailViewModel> createContactDetailViewModel(
      const Interviewer& interviewer);

  // Tells the presenting view model (if any) that this screen closed.
  void titleBarLeadingButtonTapped() override;
  // A record screen opened from here closed: nothing is showing.
  void childViewModelDidDismiss(DismissMode mode) override;
};
