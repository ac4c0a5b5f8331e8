/*
 * Turns an interview record into a list row in two steps. The free function gathers the interview,
 * its candidate and, if present, its company into a flat `Fields` value; the constructor spreads
 * that over plain members and published values, and makes the avatar view models for the company
 * and the interviewers. The candidate's avatar is set up through the base class.
 */
#include "VellomarMobile/Screens/Home/Interviews/InterviewsItemViewModel.h"

#include <utility>

#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewsItemTableViewCell.h"

// Start and end formatted as 9:00 and 9:45 give "9:00 - 9:45". The order of the two is not
// checked.
std::string interviewTimeRange(Date startAt, Date endAt) {
  const auto& formatter = *Formatting::shortDateTimeTimeOnlyFormatter();
  return Formatting::format(startAt, formatter) + " - " + Formatting::format(endAt, formatter);
}

// The row's own avatar is the candidate's, so `avatarUrl` feeds both the base class and
// `candidateAvatarUrl`.
InterviewsItemViewModel::InterviewsItemViewModel(ItemDependencies dependencies,
                                                 const Fields& fields)
    : DetailPageItemAvatarViewModel(
          std::move(dependencies),
          AvatarConfiguration{.url = fields.avatarUrl, .initials = fields.candidateInitials}),
      interviewLocation(fields.interviewLocation),
      companyCity(fields.companyCity),
      companyState(fields.companyState),
      companyCountry(fields.companyCountry),
      companyAddress(fields.companyAddress),
      companyAvatarUrl(fields.companyAvatarUrl),
      candidateCity(fields.candidateCity),
      candidateState(fields.candidateState),
      candidateCountry(fields.candidateCountry),
      candidateAddress(fields.candidateAddress),
      candidateCompany(fields.candidateCompany),
      candidateId(fields.candidateId),
      candidateRole(fields.candidateRole),
      candidateAvatarUrl(fields.avatarUrl),
      candidateStatus(fields.candidateStatus),
      job(fields.job),
      interviewers(fields.interviewers) {
  interviewType = fields.interviewType;
  jobTitle = fields.jobTitle;
  candidateSalutation = fields.candidateSalutation;
  candidateFirstName = fields.candidateFirstName;
  candidateLastName = fields.candidateLastName;
  candidateFullName = fields.candidateFullName;
  candidateInitials = fields.candidateInitials;
  // A missing name is replaced by the localized text, so `companyName` cannot tell whether there
  // is a company; `noCompany` does that.
  companyName = fields.companyName ? fields.companyName
                                   : Translatable::localized("interviewsview-no-company");
  // Tested on `fields`, because `companyName` may already hold the replacement text. A missing
  // name and an empty one both give true, though an empty one is published as it is.
  noCompany = !fields.companyName || fields.companyName->empty();
  startAt = fields.startAt;
  endAt = fields.endAt;

  // Made even without a company, since the card's `bind` uses it with no null check.
  companyAvatarViewModel = avatarViewModelBuilder().createAvatarViewModel(fields.companyAvatarUrl);
  std::vector<AvatarConfiguration> configurations;
  for (const auto& interviewer : fields.interviewers) {
    configurations.push_back(AvatarConfiguration{.url = interviewer.avatarUrl,
                                                 .initials = Formattable::initials(interviewer)});
  }
  // Gets all the interviewers in their order; the limit of three belongs to the card's view.
  interviewersViewModel = avatarViewModelBuilder().createMultiAvatarViewModel(configurations);
  formattedInterviewTime = interviewTimeRange(fields.startAt, fields.endAt);
}

TableViewCellConfiguration InterviewsItemViewModel::configuration() const {
  return TableViewCellConfiguration::of<InterviewsItemTableViewCell>();
}

std::shared_ptr<InterviewsItemViewModel> interviewsItemViewModel(
    const InterviewItem& item, DetailPageItemViewModel::ItemDependencies dependencies) {
  const auto& candidate = item.candidate;
  // Designated initialisers must follow the order in which `Fields` declares its members, so a new
  // one has to go in its matching place. The company's fields are filled in afterwards.
  InterviewsItemViewModel::Fields fields{
      .interviewType = item.interviewType,
      .interviewLocation = item.location,
      .jobTitle = item.jobTitle,
      .candidateId = candidate.id,
      .candidateSalutation = candidate.salutation,
      .candidateFirstName = candidate.firstName,
      .candidateLastName = candidate.lastName,
      .candidateFullName = Formattable::fullName(candidate),
      .candidateCity = candidate.city,
      .candidateState = candidate.state,
      .candidateCountry = candidate.country,
      .candidateAddress = Formattable::cityStateCountry(candidate),
      .candidateCompany = candidate.employerName,
      .candidateRole = candidate.role,
      .candidateInitials = Formattable::initials(candidate),
      .candidateStatus = candidate.candidateStatus,
      .avatarUrl = candidate.avatarUrl,
      .startAt = item.startAt,
      .endAt = item.endAt,
      .job = item.job,
      .interviewers = item.interviewers};
  // Without a company these fields keep their defaults, and the constructor treats the missing
  // name as no company.
  if (const auto& company = item.company) {
    fields.companyName = company->name;
    fields.companyCity = company->city;
    fields.companyState = company->state;
    fields.companyCountry = company->country;
    fields.companyAddress = Formattable::cityStateCountry(*company);
    fields.companyAvatarUrl = company->avatarUrl;
  }
  return std::make_shared<InterviewsItemViewModel>(std::move(dependencies), fields);
}
