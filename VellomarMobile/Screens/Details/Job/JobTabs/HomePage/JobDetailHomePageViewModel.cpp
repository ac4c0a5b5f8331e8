/*
 * Fills the job's Details tab from a loaded job and decides what its rows open. The constructor
 * takes the title from the search item and copies the signed-in user's currency, workflows and
 * work types; fill then writes the job into the shared row view models, using those copies to name
 * the work type and workflow. sections lays the same rows out in screen order, and routes maps
 * tapped rows to display states. The create methods build the secondary screens from record_ and
 * otherContacts_, and return null where a check finds the needed data absent.
 */
#include "VellomarMobile/Screens/Details/Job/JobTabs/HomePage/JobDetailHomePageViewModel.h"

#include <algorithm>
#include <utility>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

JobDetailHomePageViewModel::JobDetailHomePageViewModel(
    PageDependencies pageDependencies, HomeDependencies dependencies,
    std::shared_ptr<SearchesItemViewModel> searchItem, Configuration configuration,
    std::int64_t pageIndex)
    : RecordDetailHome(std::move(pageDependencies), std::move(dependencies), std::move(searchItem),
                       std::move(configuration), pageIndex, sectionCount) {
  // The searchItem parameter has been moved from by now, so the title comes from the member. It is
  // read without a null check, so the tab must be made with an item. This title stands until fill
  // replaces it with the job's own.
  title = searchItem_->jobTitle;
  // Before sign-in there is no user: no default currency and no work
  // types or workflows to name.
  if (const auto user = dependencies_.get<HasAPIController>().apiController()->currentUser.get()) {
    defaultCurrencyCode_ = user->user.currencyCode;
    workflows_ = user->workflows;
    workTypes_ = user->workTypes;
  }
}

// Only chooses the request: isRefresh goes unchanged to the API controller, and loadDetail takes
// the publisher from there.
void JobDetailHomePageViewModel::requestDetail(bool isRefresh) {
  loadDetail<JobDetailViewModel>(
      *this,
      dependencies_.get<HasAPIController>().apiController()->jobDetailHomePublisher(id, isRefresh));
}

// MARK: Filling the rows

namespace {

// Gives plain digits without grouping, so a job ID of 12500 reads "12500".
std::string decimal(std::int64_t value) {
  return std::to_string(value);
}

// The handler captures nothing and opens the value passed to it on the tap, so it keeps neither
// the row nor the tab alive, and setting it again on every fill changes nothing.
void showAddressInMaps(DetailWrappingCellViewModel& row) {
  row.activeTextTapped = [](DetailWrappingItemType, const std::string& value) {
    String::openAddress(value);
  };
}

}  // namespace

JobDetailHomeConfiguration JobDetailHomePageViewModel::emptyConfiguration() {
  return viewModelBuilder()->createJobDetailHomeConfiguration();
}

// Writes one job into the existing row objects. Order matters: workType_ has to be settled before
// fillSalary and the fees and candidate dates builders, which all read it.
void JobDetailHomePageViewModel::fill(const Job& job, Configuration& rows) {
  const auto builder = viewModelBuilder();
  title = job.title;
  rows.summaryViewModel->text = job.description;
  rows.ownerViewModel->text = job.owner ? Formattable::fullName(*job.owner) : "";
  rows.workPlaceViewModel->text = job.workplaceAddress ? job.workplaceAddress->full() : "";
  showAddressInMaps(*rows.workPlaceViewModel);

  // Cleared first, so that a job with no work type, or with one the user doesn't have, does not
  // keep the previous job's match.
  workType_ = std::nullopt;
  if (job.workType) {
    // Matched by name, and the first equal name wins. The user's own entry is kept rather than the
    // job's, because its placement type is needed later for the salary.
    const auto match = std::ranges::find(workTypes_, job.workType->name, &WorkType::name);
    if (match != workTypes_.end()) workType_ = *match;
  }
  // Shows the matched entry's name, so a work type that is missing from the user's list leaves the
  // row blank even though the job names one.
  rows.workTypeViewModel->text = workType_ ? workType_->name : "";
  rows.jobTypeViewModel->text = displayValue(job.jobTypeEnum);
  // Workflows are matched by ID, unlike work types, as the job carries only the workflow's ID
  // here.
  const auto workflow = std::ranges::find(workflows_, job.workflowId, &Workflow::id);
  if (workflow != workflows_.end()) rows.workflowViewModel->text = workflow->name;
  rows.numberJobsViewModel->text = decimal(job.numberOfJobs);
  rows.sourceViewModel->text = job.source;
  rows.stageViewModel->text = job.stage ? job.stage->name : "";
  rows.jobIDViewModel->text = decimal(job.id);

  fillSkills(job);
  fillContacts(job);
  fillSalary(job);
  // The whole list is replaced, since the number of fee rows depends on the job. workType_ may be
  // empty here, and the builder is given it as it is.
  rows.feesViewModel = builder->createDetailFeesViewModel(workType_, job.salary, job.fee,
                                                          job.numberOfJobs, defaultCurrencyCode_);
  rows.candidateDatesViewModel = builder->createDetailCandidateDatesViewModel(
      workType_, job.duration, job.salary, job.start, job.endDate, job.workShift);

  rows.categoryViewModel->text = job.category ? job.category->name : "";
  // Both levels are optional, so the category is tested before its subcategory is reached.
  rows.subcategoryViewModel->text =
      job.category && job.category->subcategory ? job.category->subcategory->name : "";
  rows.locationViewModel->text = job.location ? job.location->name : "";
  // Both qualifier lists must be present and at least one must have an entry: two attachments and
  // an empty custom field list pass, two empty lists do not. The row gets a fixed localized title,
  // not the requirements themselves.
  if (job.compliance && job.compliance->attachmentQualifiers &&
      job.compliance->customFieldQualifiers &&
      (!job.compliance->attachmentQualifiers->empty() ||
       !job.compliance->customFieldQualifiers->empty())) {
    rows.complianceViewModel->text =
        Translatable::localized("jobdetailview-detail-compliance-details-title");
  }
  rows.evaluationViewModel->text =
      job.interviewEvaluationTemplate ? job.interviewEvaluationTemplate->name : "";
}

// A job without skill tags writes nothing here. The match count is written only when it is above
// zero and there is a tag to match by: 12 matches with two tags give "12", while 12 matches with
// an empty tag list write no count.
void JobDetailHomePageViewModel::fillSkills(const Job& job) {
  if (!job.skillTags) return;
  Configuration& rows = configuration_;
  rows.skillsViewModel->text = job.skillTags->matchType();
  rows.skillsListViewModel->text = job.skillTags->list();
  if (job.matchingCandidateCount > 0 && !job.skillTags->tags.empty()) {
    rows.candidateMatchesViewModel->text = decimal(job.matchingCandidateCount);
  }
}

void JobDetailHomePageViewModel::fillContacts(const Job& job) {
  Configuration& rows = configuration_;
  rows.companyViewModel->text = job.projectedCompany ? job.projectedCompany->name : "";
  // The two arms have different types, so the conditional makes a new optional, and the const
  // reference keeps it alive to the end of the method.
  const auto& companyAddress = job.projectedCompany ? job.projectedCompany->address : std::nullopt;
  rows.addressViewModel->text = companyAddress ? companyAddress->full() : "";
  showAddressInMaps(*rows.addressViewModel);
  // The other contacts belong with a primary one: without it neither row
  // is filled.
  if (!job.projectedContact) return;
  rows.primaryContactViewModel->text = Formattable::fullName(*job.projectedContact);
  // A missing list is taken as an empty one, so the contacts of an earlier job are dropped here.
  // routes and the create methods read this member afterwards.
  otherContacts_ = job.projectedOtherContacts.value_or(std::vector<ProjectedContact>{});
  if (otherContacts_.empty()) return;
  rows.otherContactsViewModel->text = Formattable::fullName(otherContacts_.front());
  if (otherContacts_.size() > 1) {
    // The first contact is already named in the row, so only the rest are counted: three contacts
    // give "+2 more".
    rows.otherContactsViewModel->textMore =
        "+" + decimal(static_cast<std::int64_t>(otherContacts_.size()) - 1) + " more";
  }
}

// Needs workType_ from the same job, because the rate type's wording is looked up with the
// placement type when a work type was matched, and without one otherwise.
void JobDetailHomePageViewModel::fillSalary(const Job& job) {
  if (!job.salary) return;
  Configuration& rows = configuration_;
  const JobSalary& salary = *job.salary;
  rows.rateTypeViewModel->text = displayValue(
      salary.ratePerEnum, workType_ ? std::optional(workType_->placementType) : std::nullopt);
  rows.payRateViewModel->text = salary.payRate(salary.currencyCode, defaultCurrencyCode_);
  // The lookup may find no name for the currency, in which case the row is left blank.
  rows.currencyViewModel->text =
      Formatting::currencyFullName(salary.currencyCode, defaultCurrencyCode_).value_or("");
}

// MARK: Sections

std::vector<RecordDetailHomePageViewModel::Section> JobDetailHomePageViewModel::sections() const {
  using Container = DetailCellViewModelContainer;
  // The order of the additions below is the order of the returned list. No row's text is tested
  // here, so sections are added whether or not a job has filled them.
  const Configuration& rows = configuration_;
  std::vector<Section> all;
  Section details{
      "jobdetailview-section-details-title",
      {Container::wrappingCell(rows.workPlaceViewModel),
       Container::itemCell(rows.workTypeViewModel), Container::itemCell(rows.jobTypeViewModel),
       Container::itemCell(rows.workflowViewModel), Container::itemCell(rows.numberJobsViewModel),
       Container::itemCell(rows.sourceViewModel), Container::itemCell(rows.stageViewModel),
       Container::itemCell(rows.jobIDViewModel)}};
  // Custom fields follow the job ID, one cell for each; an empty list adds none.
  appendRows(details.rows, rows.customFieldsViewModel, &Container::customFieldsCell);
  all.push_back(std::move(details));
  all.push_back({"jobdetailview-section-skills-title",
                 {Container::itemCell(rows.skillsViewModel),
                  Container::wrappingCell(rows.skillsListViewModel),
                  Container::textCell(rows.candidateMatchesViewModel)}});
  all.push_back({"jobdetailview-section-company-contacts-title",
                 {Container::wrappingCell(rows.companyViewModel),
                  Container::wrappingCell(rows.addressViewModel),
                  Container::textCell(rows.primaryContactViewModel),
                  Container::textCell(rows.otherContactsViewModel)}});
  all.push_back(
      {"jobdetailview-section-salary-title",
       {Container::itemCell(rows.rateTypeViewModel), Container::itemCell(rows.payRateViewModel),
        Container::itemCell(rows.currencyViewModel)}});
  // Starts without rows because their number varies by job. The section is added even when it
  // stays empty, and the candidate dates below work the same way.
  Section fees{"jobdetailview-section-fees-title", {}};
  appendRows(fees.rows, rows.feesViewModel, &Container::itemCell);
  all.push_back(std::move(fees));
  Section dates{"jobdetailview-section-candidate-dates-title", {}};
  appendRows(dates.rows, rows.candidateDatesViewModel, &Container::itemCell);
  all.push_back(std::move(dates));
  all.push_back({"jobdetailview-section-description-title",
                 {Container::descriptionCell(rows.summaryViewModel)}});
  all.push_back(
      {"jobdetailview-section-categorisation-title",
       {Container::itemCell(rows.categoryViewModel), Container::itemCell(rows.subcategoryViewModel),
        Container::itemCell(rows.locationViewModel)}});
  all.push_back({"jobdetailview-section-compliance-title",
                 {Container::descriptionCell(rows.complianceViewModel)}});
  all.push_back({"jobdetailview-section-interview-title",
                 {Container::descriptionCell(rows.evaluationViewModel)}});
  // Must come last, as it appends to the list built so far and so puts the folders and recruiters
  // after the interview section.
  appendFoldersAndRecruiters(all, rows.foldersViewModel, rows.ownerViewModel,
                             rows.recruitersViewModel);
  return all;
}

// MARK: Taps

std::vector<JobDetailHomePageViewModel::Route> JobDetailHomePageViewModel::routes() const {
  using Kind = DetailHomeRowTarget::Kind;
  using State = DisplayState;
  using Target = DetailHomeRowTarget;
  using Text = DetailTextItemType;
  // One other contact opens its record, more open their list.
  const State others = otherContacts_.size() > 1 ? State::isShowingOtherContacts
                                                 : State::isShowingOtherContactDetail;
  // The target for other contacts follows the list as it is at the time of the call: two or more
  // open the list, one opens its record. With none, the single-record state is chosen too, and
  // createDetailContactViewModel(false) then returns null.
  return {{Target::of(Kind::compliance), State::isShowingComplianceDetail},
          {Target::of(Kind::company), State::isShowingCompanyDetail},
          {Target::textOf(Text::candidateMatches), State::isShowingCandidateMatches},
          {Target::textOf(Text::contact), State::isShowingContactDetail},
          {Target::textOf(Text::otherContacts), others}};
}

// MARK: Secondary screens

RecordDetailHomePageViewModel::SharedCards JobDetailHomePageViewModel::sharedCards() const {
  // The job has no e-mail row, hence the null card with a blank title key. The summary is the same
  // row object that fill writes to.
  return {.summaryTitleKey = "detailsummary-job-title",
          .summary = configuration_.summaryViewModel,
          .emailSectionTitleKey = "",
          .email = nullptr,
          .customFields = configuration_.customFieldsViewModel,
          .otherSectionTitleKey = "otherdetailview-job-section-title"};
}

std::shared_ptr<CompanyDetailViewModel> JobDetailHomePageViewModel::createDetailCompanyViewModel() {
  return linkedCompanyScreen(record_ ? record_->projectedCompany : std::nullopt);
}

// The primary contact is read from the record, the other one from otherContacts_. Taking the front
// of that list keeps the opened record in step with the name fillContacts puts in the row.
std::shared_ptr<ContactDetailViewModel> JobDetailHomePageViewModel::createDetailContactViewModel(
    bool isPrimary) {
  if (!record_) return nullptr;
  if (isPrimary) return linkedContactScreen(record_->projectedContact);
  if (otherContacts_.empty()) return nullptr;
  return linkedContactScreen(otherContacts_.front());
}

// The job's candidate matches (by its skill tags), other contacts and
// compliance screens; none while the job lacks what they show.
std::shared_ptr<DetailCandidateMatchesViewModel>
JobDetailHomePageViewModel::createDetailCandidateMatchesViewModel() {
  // The tags are dereferenced below, so they must be present. The match count is passed on without
  // being tested, even when it is zero.
  if (!record_ || !record_->skillTags) return nullptr;
  return viewModelBuilder()->createDetailCandidateMatchesViewModel(
      subtitle(), record_->matchingCandidateCount, *record_->skillTags, record_->id, searchItem_,
      floatingActionItems.get(), sharedAs<PresentingViewModel>());
}

std::shared_ptr<DetailOtherContactsViewModel>
JobDetailHomePageViewModel::createDetailOtherContactsViewModel() {
  // Needs only a record: an empty contact list is passed on as it is, though routes picks this
  // screen just for two or more.
  if (!record_) return nullptr;
  return viewModelBuilder()->createDetailOtherContactsViewModel(
      subtitle(), otherContacts_, searchItem_, floatingActionItems.get(),
      sharedAs<PresentingViewModel>());
}

std::shared_ptr<DetailComplianceViewModel>
JobDetailHomePageViewModel::createDetailComplianceViewModel() {
  // Tests only that compliance data is present, because it is dereferenced below; whether its
  // lists have entries is checked in fill, for the row's text.
  if (!record_ || !record_->compliance) return nullptr;
  return viewModelBuilder()->createDetailComplianceViewModel(subtitle(), *record_->compliance,
                                                             searchItem_, floatingActionItems.get(),
                                                             sharedAs<PresentingViewModel>());
}
