/*
 * Describes the job's Details tab as one static table of sections and cards, each card naming its
 * view model, its label and how its text is read from the job. didInit copies the signed-in user's
 * currency, workflows and work types; take then resolves the job's work type against them, and the
 * cards read the results. The primary contact's card also stores the other contacts, which the
 * next card and the secondary screens use. Cards with an opens state lead to the create methods at
 * the end, which return null when the job lacks what they need.
 */
#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewModel.h"

#include <algorithm>
#include <utility>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/DetailCellViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/DetailSecondaryViewModelBuilder.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Jobs/Job.h"
#include "VellomarMobile/Models/User/Workflow.h"
#include "VellomarMobile/Networking/NetworkError.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailKind.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailCardFields.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailOpening.h"

// Shows the title from the summary until take has the full job. The user's lists are stored before
// the base's didInit runs, so anything it sets up can already read them.
void JobDetailHomePageViewModel::didInit() {
  title = summaryJobTitle();
  // Before sign-in there is no user: no default currency and no work
  // types or workflows to name.
  if (auto user = signedInUserLists()) {
    // signedInUserLists hands over its result as a local value, so the lists can be moved out of
    // it instead of copied.
    defaultCurrencyCode_ = std::move(user->currencyCode);
    workflows_ = std::move(user->workflows);
    workTypes_ = std::move(user->workTypes);
  }
  RecordDetailHome::didInit();
}

// MARK: Rows

void JobDetailHomePageViewModel::take(const Job& job) {
  // Replaces the summary's title with the full record's.
  title = job.title;
  // Reset first, so a job with no work type, or one the user's list doesn't name, can't keep the
  // type of a job taken earlier. The rate type, fees and candidate dates depend on it too.
  workType_ = std::nullopt;
  if (job.workType) {
    // The job's work type is matched by name, and the user's entry is kept because the cards need
    // its details, such as placementType.
    const auto match = std::ranges::find(workTypes_, job.workType->name, &WorkType::name);
    if (match != workTypes_.end()) workType_ = *match;
  }
}

// Plain digits without grouping: 1200 becomes "1200".
static std::string decimal(std::int64_t value) {
  return std::to_string(value);
}

// One table serves all tabs, so its functions capture nothing and get the tab as a parameter when
// they need more than the job. Order matters in two ways: it is the order of the sections and
// cards, and the primary contact's card has to come before the other contacts' card, which reads
// what it stored.
const JobDetailHomePageViewModel::Table JobDetailHomePageViewModel::table{
    {ownSection("details"),
     {card(&Config::workPlaceViewModel,
           wrappingCard(own("workplace"), DetailWrappingItemType::address),
           fieldText(&Job::workplaceAddress, &Address::full)),
      card(&Config::workTypeViewModel, itemCard(common("work-type")),
           [](Tab& tab, const Job&, DetailItemCellViewModel& workType) {
             // Uses the type resolved in take, not the job's own name for it, so a type missing
             // from the user's list isn't named here.
             workType.text = record_card_fields::textOf(tab.workType_, &WorkType::name);
           }),
      card(&Config::jobTypeViewModel, itemCard(own("job-type")),
           [](const Job& job) { return displayValue(job.jobTypeEnum); }),
      card(&Config::workflowViewModel, itemCard(own("workflow")),
           [](Tab& tab, const Job& job, DetailItemCellViewModel& workflow) {
             // The job carries only the workflow's id; its name comes from the user's list. With
             // no match, as before sign-in when the list is empty, no text is set.
             const auto named = std::ranges::find(tab.workflows_, job.workflowId, &Workflow::id);
             if (named != tab.workflows_.end()) workflow.text = named->name;
           }),
      card(&Config::numberJobsViewModel, itemCard(own("number-jobs")),
           [](const Job& job) { return decimal(job.numberOfJobs); }),
      card(&Config::sourceViewModel, itemCard(own("source")), &Job::source),
      card(&Config::stageViewModel, itemCard(own("stage")),
           fieldText(&Job::stage, &JobStage::name)),
      card(&Config::jobIDViewModel, itemCard(own("job-id")),
           [](const Job& job) { return decimal(job.id); }),
      customFieldsCard()}},
    {ownSection("skills"),
     {card(&Config::skillsViewModel, itemCard(common("skills")),
           [](const Job& job, DetailItemCellViewModel& match) {
             if (job.skillTags) match.text = job.skillTags->matchType();
           }),
      card(&Config::skillsListViewModel,
           wrappingCard(own("skills-list"), DetailWrappingItemType::none),
           [](const Job& job, DetailWrappingCellViewModel& tags) {
             if (job.skillTags) tags.text = job.skillTags->list();
           }),
      card(&Config::candidateMatchesViewModel,
           textCard(own("candidate-matches"), DetailTextItemType::candidateMatches),
           [](const Job& job, DetailTextCellViewModel& matches) {
             // The count is shown only when it is above zero and there are tags to match by: 12
             // matches with an empty tag list give no text, and neither do three tags with 0
             // matches.
             if (job.skillTags && job.matchingCandidateCount > 0 && !job.skillTags->tags.empty()) {
               matches.text = decimal(job.matchingCandidateCount);
             }
           })
          .opens(State::isShowingCandidateMatches)}},
    {ownSection("company-contacts"),
     {card(&Config::companyViewModel,
           wrappingCard(common("company"), DetailWrappingItemType::company),
           fieldText(&Job::projectedCompany, &ProjectedCompany::name))
          .opens(State::isShowingCompanyDetail),
      card(&Config::addressViewModel,
           wrappingCard(common("address"), DetailWrappingItemType::address),
           fieldText(&Job::projectedCompany, &ProjectedCompany::address, &Address::full)),
      // The other contacts belong with a primary one: without it neither
      // row is filled.
      card(&Config::primaryContactViewModel,
           textCard(own("primary-contact"), DetailTextItemType::contact),
           [](Tab& tab, const Job& job, DetailTextCellViewModel& primary) {
             if (!job.projectedContact) return;
             primary.text = personFullName(*job.projectedContact);
             // Stored on the tab for the next card, for its choice of screen and for the create
             // methods below. A job without the list stores an empty one, which clears an earlier
             // job's contacts.
             tab.otherContacts_ =
                 job.projectedOtherContacts.value_or(std::vector<ProjectedContact>{});
           })
          .opens(State::isShowingContactDetail),
      card(&Config::otherContactsViewModel,
           textCard(own("other-contacts"), DetailTextItemType::otherContacts),
           [](Tab& tab, const Job& job, DetailTextCellViewModel& others) {
             if (!job.projectedContact || tab.otherContacts_.empty()) return;
             // The first contact is named and the rest are counted: with three contacts the text
             // is the first one's name and textMore is "+2 more"; with one, textMore is not set.
             others.text = personFullName(tab.otherContacts_.front());
             if (tab.otherContacts_.size() > 1) {
               others.textMore = "+" +
                                 decimal(static_cast<std::int64_t>(tab.otherContacts_.size()) - 1) +
                                 " more";
             }
           })
          // One other contact opens its record, more open their list.
          .opens([](const Tab& tab) {
            // The order of the list matters here, since the single-contact screen opens its first
            // entry, the same one the card names.
            return tab.otherContacts_.size() > 1 ? State::isShowingOtherContacts
                                                 : State::isShowingOtherContactDetail;
          })}},
    {ownSection("salary"),
     {card(&Config::rateTypeViewModel, itemCard(own("rate-type")),
           [](Tab& tab, const Job& job, DetailItemCellViewModel& rateType) {
             if (!job.salary) return;
             // The rate's wording can depend on the placement type, so the resolved work type's is
             // passed along, or nothing when take found no match.
             rateType.text = displayValue(
                 job.salary->ratePerEnum,
                 tab.workType_ ? std::optional(tab.workType_->placementType) : std::nullopt);
           }),
      card(&Config::payRateViewModel, itemCard(own("pay-rate")),
           [](Tab& tab, const Job& job, DetailItemCellViewModel& payRate) {
             if (!job.salary) return;
             // The salary's own currency goes first and the user's default second, as in the
             // currency card below, so both cards work from the same pair of codes.
             payRate.text = job.salary->payRate(job.salary->currencyCode, tab.defaultCurrencyCode_);
           }),
      card(&Config::currencyViewModel, itemCard(own("currency")),
           [](Tab& tab, const Job& job, DetailItemCellViewModel& currency) {
             if (!job.salary) return;
             currency.text =
                 detailCardCurrencyName(job.salary->currencyCode, tab.defaultCurrencyCode_);
           })}},
    {ownSection("fees"),
     {list(&Config::feesViewModel,
           [](Tab& tab, const Job& job) {
             // The rows of this section aren't fixed in the table: the builder makes them from the
             // work type, salary, fee and number of jobs together. It needs workType_ to be
             // resolved already.
             return tab.template viewModelBuilderAs<DetailCellViewModelBuilder>()
                 ->createDetailFeesViewModel(tab.workType_, job.salary, job.fee, job.numberOfJobs,
                                             tab.defaultCurrencyCode_);
           })}},
    {ownSection("candidate-dates"),
     {list(&Config::candidateDatesViewModel,
           [](Tab& tab, const Job& job) {
             // Built like the fees, but from the job's dates, duration and shift, again with the
             // work type resolved in take.
             return tab.template viewModelBuilderAs<DetailCellViewModelBuilder>()
                 ->createDetailCandidateDatesViewModel(tab.workType_, job.duration, job.salary,
                                                       job.start, job.endDate, job.workShift);
           })}},
    {ownSection("description"), {summaryCard(&Job::description)}},
    {ownSection("categorisation"),
     {card(&Config::categoryViewModel, itemCard(own("category")),
           fieldText(&Job::category, &JobCategory::name)),
      card(&Config::subcategoryViewModel, itemCard(own("subcategory")),
           fieldText(&Job::category, &JobCategory::subcategory, &JobSubcategory::name)),
      card(&Config::locationViewModel, itemCard(own("location")),
           fieldText(&Job::location, &JobLocation::name))}},
    {ownSection("compliance"),
     {card(&Config::complianceViewModel,
           descriptionCard(own("compliance-details"), DetailDescriptionItemType::compliance),
           [](const Job& job, DetailDescriptionCellViewModel& requirements) {
             const auto& rules = job.compliance;
             // Both lists have to be present and at least one has to hold an entry: an empty
             // attachment list with one custom field rule fills the card, two empty lists don't.
             // The text is a fixed localized title; the rules themselves appear on the compliance
             // screen.
             if (rules && rules->attachmentQualifiers && rules->customFieldQualifiers &&
                 (!rules->attachmentQualifiers->empty() ||
                  !rules->customFieldQualifiers->empty())) {
               requirements.text =
                   Translatable::localized("jobdetailview-detail-compliance-details-title");
             }
           })
          .opens(State::isShowingComplianceDetail)}},
    {ownSection("interview"),
     {card(&Config::evaluationViewModel,
           descriptionCard(own("evaluation"), DetailDescriptionItemType::none),
           fieldText(&Job::interviewEvaluationTemplate, &JobInterviewEvaluationTemplate::name))}},
    foldersSection(),
    recruitersSection()};

// MARK: Secondary screens

std::shared_ptr<CompanyDetailViewModel> JobDetailHomePageViewModel::createDetailCompanyViewModel() {
  // Until a record has arrived there is no company to link, so an empty value is passed on instead
  // of reading through an empty record_.
  return linkedCompanyScreen(record_ ? record_->projectedCompany : std::nullopt);
}

std::shared_ptr<ContactDetailViewModel> JobDetailHomePageViewModel::createDetailContactViewModel(
    bool isPrimary) {
  // The primary contact is read from the record itself, while the others come from the list its
  // card stored.
  if (isPrimary) return linkedContactScreen(record_ ? record_->projectedContact : std::nullopt);
  // The card's opens function picks the single-contact state for an empty list too, so this check
  // is what keeps front() from being called on one.
  if (!record_ || otherContacts_.empty()) return nullptr;
  return linkedContactScreen(otherContacts_.front());
}

// The job's candidate matches (by its skill tags), other contacts and
// compliance screens; none while the job lacks what they show.
std::shared_ptr<DetailCandidateMatchesViewModel>
JobDetailHomePageViewModel::createDetailCandidateMatchesViewModel() {
  // Tests only what is dereferenced below. The card is stricter, as it also wants a positive count
  // and at least one tag before it shows text.
  if (!record_ || !record_->skillTags) return nullptr;
  return secondaryScreen(&DetailSecondaryViewModelBuilder::createDetailCandidateMatchesViewModel,
                         record_->matchingCandidateCount, *record_->skillTags, record_->id);
}

std::shared_ptr<DetailOtherContactsViewModel>
JobDetailHomePageViewModel::createDetailOtherContactsViewModel() {
  if (!record_) return nullptr;
  // Passes the whole list, including the first contact already named on the card.
  return secondaryScreen(&DetailSecondaryViewModelBuilder::createDetailOtherContactsViewModel,
                         otherContacts_);
}

std::shared_ptr<DetailComplianceViewModel>
JobDetailHomePageViewModel::createDetailComplianceViewModel() {
  // Compliance is optional on the job, so it is checked before being dereferenced; whether its
  // lists hold any rules is tested by the card, not here.
  if (!record_ || !record_->compliance) return nullptr;
  return secondaryScreen(&DetailSecondaryViewModelBuilder::createDetailComplianceViewModel,
                         *record_->compliance);
}

// The tab's opener (RecordTabOpeners.h), where the tab is complete.
template struct RecordTabOpener<JobDetailKind::HomeController, JobDetailKind::Home>;
