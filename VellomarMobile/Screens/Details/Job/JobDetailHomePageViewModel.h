#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModels.h"
#include "VellomarMobile/Models/User/WorkType.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHome.h"

struct ProjectedContact;
struct Workflow;
class DetailCandidateMatchesViewModel;
class DetailOtherContactsViewModel;
class DetailComplianceViewModel;

// The rows of the job's Details tab, made empty by the builder, besides
// those every record has (RecordDetailOwnedHomeCards). The four lists
// (custom fields, fees, candidate dates, folders) are replaced or added to
// when a job fills them; the other rows are filled in place. A copy shares
// the rows.
struct JobDetailHomeConfiguration : RecordDetailOwnedHomeCards {
  std::shared_ptr<DetailWrappingCellViewModel> workPlaceViewModel;
  std::shared_ptr<DetailItemCellViewModel> workTypeViewModel;
  std::shared_ptr<DetailItemCellViewModel> jobTypeViewModel;
  std::shared_ptr<DetailItemCellViewModel> workflowViewModel;
  std::shared_ptr<DetailItemCellViewModel> numberJobsViewModel;
  std::shared_ptr<DetailItemCellViewModel> sourceViewModel;
  std::shared_ptr<DetailItemCellViewModel> stageViewModel;
  std::shared_ptr<DetailItemCellViewModel> jobIDViewModel;
  std::shared_ptr<DetailItemCellViewModel> skillsViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> skillsListViewModel;
  std::shared_ptr<DetailTextCellViewModel> candidateMatchesViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> companyViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> addressViewModel;
  std::shared_ptr<DetailTextCellViewModel> primaryContactViewModel;
  std::shared_ptr<DetailTextCellViewModel> otherContactsViewModel;
  std::shared_ptr<DetailItemCellViewModel> rateTypeViewModel;
  std::shared_ptr<DetailItemCellViewModel> payRateViewModel;
  std::shared_ptr<DetailItemCellViewModel> currencyViewModel;
  std::vector<std::shared_ptr<DetailItemCellViewModel>> feesViewModel;
  std::vector<std::shared_ptr<DetailItemCellViewModel>> candidateDatesViewModel;
  std::shared_ptr<DetailItemCellViewModel> categoryViewModel;
  std::shared_ptr<DetailItemCellViewModel> subcategoryViewModel;
  std::shared_ptr<DetailItemCellViewModel> locationViewModel;
  std::shared_ptr<DetailDescriptionCellViewModel> complianceViewModel;
  std::shared_ptr<DetailDescriptionCellViewModel> evaluationViewModel;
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
    : public RecordDetailHome<JobDetailHomePageViewModel, JobDetailKind> {
 public:
  using KindHome::KindHome;

  // The job's title: the subtitle of every secondary screen.
  Published<std::string> title{this, ""};

  // The table of the sections in screen order, with their cards.
  static const Table table;
  // The job last loaded; none before one has.
  const Job* job() const { return this->record(); }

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

  std::vector<ProjectedContact> otherContacts_;
  std::optional<WorkType> workType_;
  std::string defaultCurrencyCode_;
  std::vector<Workflow> workflows_;
  std::vector<WorkType> workTypes_;
};
