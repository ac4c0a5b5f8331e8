#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Models/Jobs/Job.h"
#include "VellomarMobile/Models/User/WorkType.h"
#include "VellomarMobile/Models/User/Workflow.h"
#include "VellomarMobile/Screens/Details/Job/JobTabs/HomePage/JobDetailHomeConfiguration.h"
#include "VellomarMobile/Screens/Details/RecordDetailHome.h"

class SearchesItemViewModel;
class CompanyDetailViewModel;
class ContactDetailViewModel;
class DetailCandidateMatchesViewModel;
class DetailOtherContactsViewModel;
class DetailComplianceViewModel;

using JobDetailHomePageFilter = DetailHomePageFilter;

// The secondary screens and linked records the job's Details tab opens.
enum class JobDetailHomeDisplayState {
  isShowingDetailSummary,
  isShowingDetailOther,
  isShowingCandidateMatches,
  isShowingCompanyDetail,
  isShowingContactDetail,
  isShowingOtherContactDetail,
  isShowingOtherContacts,
  isShowingComplianceDetail,
  isShowingDetailFolder,
};

// The Details tab of the job screen (see RecordDetailHomePageViewModel):
// the job's rows in twelve titled sections (details, skills, company and
// contacts, salary, fees, candidate dates, description, categorisation,
// compliance, interview, folders, recruiters); the fees, candidate dates
// and folders show only with rows. The work type, workflow and currency
// rows read the signed-in user's work types, workflows and currency, as
// they were when the tab was made.
//
// Its rows open the description, the other details, a folder, the
// company's and the contacts' record screens, and the candidate matches,
// the other contacts and the compliance requirements.
class JobDetailHomePageViewModel
    : public RecordDetailHome<JobDetailHomePageViewModel, JobDetailHomeDisplayState, Job,
                              JobDetailHomeConfiguration, ViewModelColorType::job> {
 public:
  using RecordDetailHome::RecordDetailHome;

  // The rows in screen order, with their sections.
  static const Cards& cards();

  // The job's title: the subtitle of every secondary screen.
  Published<std::string> title{this, ""};

  const std::optional<Job>& job() const { return record_; }
  // The job's other contacts, from the last job with a primary contact.
  const std::vector<ProjectedContact>& otherContacts() const { return otherContacts_; }
  // The signed-in user's work type that the last job named, if any.
  const std::optional<WorkType>& workType() const { return workType_; }
  const std::string& defaultCurrencyCode() const { return defaultCurrencyCode_; }
  std::string subtitle() const override { return title.get(); }

  // The record screens of the job's company and of a contact (the primary
  // one, or the first other contact); none before a job with one has
  // loaded.
  std::shared_ptr<CompanyDetailViewModel> createDetailCompanyViewModel();
  std::shared_ptr<ContactDetailViewModel> createDetailContactViewModel(bool isPrimary);
  // The job's candidate matches, other contacts and compliance screens.
  std::shared_ptr<DetailCandidateMatchesViewModel> createDetailCandidateMatchesViewModel();
  std::shared_ptr<DetailOtherContactsViewModel> createDetailOtherContactsViewModel();
  std::shared_ptr<DetailComplianceViewModel> createDetailComplianceViewModel();

  void didInit() override;

 private:
  void take(const Job& job) override;
  Configuration emptyConfiguration() override;
  SharedCards sharedCards() const override;
  void requestDetail(bool isRefresh) override;

  std::vector<ProjectedContact> otherContacts_;
  std::optional<WorkType> workType_;
  std::string defaultCurrencyCode_;
  std::vector<Workflow> workflows_;
  std::vector<WorkType> workTypes_;
};
