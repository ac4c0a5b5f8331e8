#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "Platform/Reactive/Published.h"
#include "VellomarAPI/Sources/Schema/Enums/InterviewTypeEnum.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageItemViewModel.h"
#include "VellomarMobile/Controls/UIKit/TableViewCellConfiguration.h"
#include "VellomarMobile/Models/Interviews/InterviewItem.h"

class MultiAvatarViewModel;

// One row of the day's interview list: a snapshot of one interview, every
// text worked out when the row is made (a new load makes new rows). Its own
// avatar (from the base) is the candidate's; it also holds the company's
// avatar and one avatar per interviewer. The detail screen of the interview
// is made from the row and shares its company and candidate avatars.
//
// Made by `interviewsItemViewModel(item, dependencies)`. Main thread only.
class InterviewsItemViewModel : public DetailPageItemAvatarViewModel,
                                public TableViewCellConfiguring {
 public:
  struct Fields {
    VellomarAPI::InterviewTypeEnum interviewType = VellomarAPI::InterviewTypeEnum::internal;
    std::string interviewLocation{};
    std::string jobTitle{};
    std::int64_t candidateId = 0;
    std::string candidateSalutation{};
    std::string candidateFirstName{};
    std::string candidateLastName{};
    std::string candidateFullName{};
    std::string candidateCity{};
    std::string candidateState{};
    std::string candidateCountry{};
    std::string candidateAddress{};
    std::string candidateCompany{};
    std::string candidateRole{};
    std::string candidateInitials{};
    std::optional<Status> candidateStatus{};
    // The candidate's picture.
    std::string avatarUrl{};
    // All none when the interview has no company.
    std::optional<std::string> companyName{};
    std::optional<std::string> companyCity{};
    std::optional<std::string> companyState{};
    std::optional<std::string> companyCountry{};
    std::optional<std::string> companyAddress{};
    std::optional<std::string> companyAvatarUrl{};
    Date startAt{};
    Date endAt{};
    std::optional<InterviewJob> job{};
    std::vector<Interviewer> interviewers{};
  };

  InterviewsItemViewModel(ItemDependencies dependencies, const Fields& fields);

  // The company's avatar (made without an address when there is no
  // company) and the interviewers' avatars, in the interview's order.
  std::shared_ptr<AvatarViewModel> companyAvatarViewModel;
  Published<VellomarAPI::InterviewTypeEnum> interviewType{this,
                                                          VellomarAPI::InterviewTypeEnum::internal};
  Published<std::string> jobTitle{this, ""};
  // The company's name as given (an empty one too), or the localised
  // "interviewsview-no-company" text without a company.
  Published<std::optional<std::string>> companyName{this, std::nullopt};
  // True when the given company name is absent or empty.
  Published<bool> noCompany{this, false};
  Published<std::string> candidateSalutation{this, ""};
  Published<std::string> candidateFirstName{this, ""};
  Published<std::string> candidateLastName{this, ""};
  Published<std::string> candidateFullName{this, ""};
  Published<std::string> candidateInitials{this, ""};
  Published<Date> startAt{this, Date()};
  Published<Date> endAt{this, Date()};
  // "start - end" in the short time style, without dates.
  Published<std::string> formattedInterviewTime{this, ""};
  Published<std::shared_ptr<MultiAvatarViewModel>> interviewersViewModel{this, nullptr};

  std::string interviewLocation;
  std::optional<std::string> companyCity;
  std::optional<std::string> companyState;
  std::optional<std::string> companyCountry;
  std::optional<std::string> companyAddress;
  std::optional<std::string> companyAvatarUrl;
  std::string candidateCity;
  std::string candidateState;
  std::string candidateCountry;
  std::string candidateAddress;
  std::string candidateCompany;
  std::int64_t candidateId;
  std::string candidateRole;
  std::string candidateAvatarUrl;
  std::optional<Status> candidateStatus;
  std::optional<InterviewJob> job;
  std::vector<Interviewer> interviewers;

  // The interview card cell.
  TableViewCellConfiguration configuration() const override;
};

// The row of an interview: names, initials and places formatted, the
// company's parts none without a company.
std::shared_ptr<InterviewsItemViewModel> interviewsItemViewModel(
    const InterviewItem& item, DetailPageItemViewModel::ItemDependencies dependencies);

// "start - end" in the short time style of the current locale, no dates.
std::string interviewTimeRange(Date startAt, Date endAt);
