/*
 * Builds the cards of the Details tabs, from single empty cards up to whole lists for folders,
 * custom fields, fees, dates and work shifts. The single-card methods make a card from translation
 * keys, and the list methods fill in the texts afterwards, mostly through one local helper. The
 * placement type of a job decides which fee and date cards appear and in which order. An empty
 * list means that a section has no cards, whereas a card with empty text means that the section is
 * there but the value is missing.
 */
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/String.h"
#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModelContainer.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Jobs/JobDuration.h"
#include "VellomarMobile/Models/Jobs/JobFee.h"
#include "VellomarMobile/Models/Jobs/JobSalary.h"
#include "VellomarMobile/Models/Jobs/JobStart.h"
#include "VellomarMobile/Models/Jobs/JobWorkShift.h"
#include "VellomarMobile/Models/Shared/CustomField.h"
#include "VellomarMobile/Models/Shared/Folder.h"
#include "VellomarMobile/Models/User/WorkType.h"

namespace {

using VellomarAPI::JobDurationUnitEnum;
using VellomarAPI::PlacementTypeEnum;
using VellomarAPI::SalaryRateTypeEnum;

// An item card from its keys with its value.
std::shared_ptr<DetailItemCellViewModel> filledItemCard(DetailCellViewModelBuilder& builder,
                                                        const std::string& titleKey,
                                                        const std::string& placeholderKey,
                                                        const std::string& text) {
  // The builder is taken by its base type, so the helper needs nothing else from the controller.
  // The first two strings are handled as keys by the builder.
  auto card = builder.createDetailItemCellViewModel(titleKey, placeholderKey);
  // Assigned as it is, without a lookup: a caller that has a key must localize it first, as the
  // hiring manager card does.
  card->text = text;
  return card;
}

// Whether a contract's pay period and duration unit make a working time
// per unit worth showing.
bool showsTimePerUnit(SalaryRateTypeEnum ratePer, JobDurationUnitEnum unit) {
  // The duration unit has to be longer than the pay period. Hourly pay with a duration in days or
  // weeks passes, and so does daily pay with weeks; daily pay with a duration in days does not,
  // and any other pair is refused as well.
  return (ratePer == SalaryRateTypeEnum::hour &&
          (unit == JobDurationUnitEnum::days || unit == JobDurationUnitEnum::weeks)) ||
         (ratePer == SalaryRateTypeEnum::day && unit == JobDurationUnitEnum::weeks);
}

}  // namespace

std::shared_ptr<DetailDescriptionCellViewModel>
StateController::createDetailDescriptionCellViewModel(const std::string& placeholderKey,
                                                      const std::string& text,
                                                      DetailDescriptionItemType type) {
  // The type comes before the text here, the reverse of this method's own parameter order.
  return DetailDescriptionCellViewModel::fromKeys(shared_from_this(), placeholderKey, type, text);
}

std::shared_ptr<DetailTextCellViewModel> StateController::createDetailTextCellViewModel(
    const std::string& titleKey, const std::string& placeholderKey, DetailTextItemType type) {
  // No text is given, so the caller sets it on the returned card if there is a value to show.
  return DetailTextCellViewModel::fromKeys(shared_from_this(), titleKey, placeholderKey, type);
}

std::shared_ptr<DetailActiveItemCellViewModel> StateController::createDetailActiveItemCellViewModel(
    const std::string& titleKey, const std::string& placeholderKey, DetailActiveItemType type) {
  return DetailActiveItemCellViewModel::fromKeys(shared_from_this(), titleKey, placeholderKey,
                                                 type);
}

std::shared_ptr<DetailSocialMediaCellViewModel>
StateController::createDetailSocialMediaCellViewModel(const std::string& titleKey,
                                                      const std::string& placeholderKey) {
  return DetailSocialMediaCellViewModel::fromKeys(shared_from_this(), titleKey, placeholderKey);
}

std::shared_ptr<DetailItemCellViewModel> StateController::createDetailItemCellViewModel(
    const std::string& titleKey, const std::string& placeholderKey) {
  return DetailItemCellViewModel::fromKeys(shared_from_this(), titleKey, placeholderKey);
}

std::shared_ptr<DetailWrappingCellViewModel> StateController::createDetailWrappingCellViewModel(
    const std::string& titleKey, const std::string& placeholderKey, DetailWrappingItemType type) {
  return DetailWrappingCellViewModel::fromKeys(shared_from_this(), titleKey, placeholderKey, type);
}

std::shared_ptr<DetailRecruitersCellViewModel> StateController::createDetailRecruitersCellViewModel(
    const std::string& titleKey, const std::string& placeholderKey) {
  return DetailRecruitersCellViewModel::fromKeys(shared_from_this(), titleKey, placeholderKey);
}

std::shared_ptr<DetailCustomFieldsCellViewModel>
StateController::createDetailCustomFieldsCellViewModel(const std::string& titleKey,
                                                       const std::string& placeholderKey) {
  return DetailCustomFieldsCellViewModel::fromKeys(shared_from_this(), titleKey, placeholderKey);
}

std::shared_ptr<DetailCustomFieldViewModel> StateController::createDetailCustomFieldViewModel(
    const std::string& title, const std::string& value) {
  // Title and value are passed as finished texts, not as keys: the title is the name of a custom
  // field, which has no translation key.
  return std::make_shared<DetailCustomFieldViewModel>(shared_from_this(), title, value);
}

std::shared_ptr<DetailTextCellViewModel>
DetailCellViewModelBuilder::createDetailViewRecordCellViewModel(const std::string& titleKey,
                                                                const std::string& placeholderKey,
                                                                DetailTextItemType type) {
  // Defined on the base builder and not on the controller, so it relies on the interface alone and
  // makes its card through the text card method.
  auto card = createDetailTextCellViewModel(titleKey, placeholderKey, type);
  // The text is a label that invites the user to open the record. It is the same for each record
  // type; the type passed in is what tells the cards apart.
  card->text = Translatable::localized("detailcellview-view-title");
  return card;
}

std::vector<std::shared_ptr<DetailTextCellViewModel>> StateController::createDetailFoldersViewModel(
    const std::optional<std::vector<Folder>>& folders) {
  std::vector<std::shared_ptr<DetailTextCellViewModel>> cards;
  // A missing list and an empty one end alike, with no cards, unlike the custom fields below.
  if (!folders) return cards;
  // A folder's name is the user's own text, shown as it is (never looked
  // up as a translation key).
  const std::string placeholder = Translatable::localized("detailview-detail-none-placeholder");
  // Looked up once before the loop and reused, since the label and the placeholder are the same
  // for each folder.
  const std::string view = Translatable::localized("detailcellview-view-title");
  for (const auto& folder : *folders) {
    // The constructor is called directly because fromKeys expects keys, and the folder name is not
    // one. The cards keep the order of the folders, and two folders with the same name give two
    // cards.
    cards.push_back(std::make_shared<DetailTextCellViewModel>(
        shared_from_this(), folder.name, placeholder, view, "", DetailTextItemType::folder));
  }
  return cards;
}

std::vector<std::shared_ptr<DetailCustomFieldsCellViewModel>>
StateController::createDetailCustomFieldsViewModel(
    const std::optional<std::vector<CustomField>>& customFields) {
  // Only a missing list drops the card. An empty list still gives one card, with no fields in it,
  // and three fields give one card holding three field models, not three cards.
  if (!customFields) return {};
  auto card = createDetailCustomFieldsCellViewModel("detailview-detail-other-details-title",
                                                    "detailview-detail-other-details-placeholder");
  std::vector<std::shared_ptr<DetailCustomFieldViewModel>> fields;
  for (const auto& field : *customFields) {
    // The field turns its own value into display text, so this loop need not know what kinds of
    // field there are.
    fields.push_back(createDetailCustomFieldViewModel(field.name, field.displayText()));
  }
  // The card is made before its fields are known to it, so it must be filled here before it is
  // returned.
  card->fields = std::move(fields);
  return {card};
}

std::vector<std::shared_ptr<DetailItemCellViewModel>>
StateController::createDetailHiringManagerPortalViewModel(bool isInvited) {
  // The card says just that the contact is invited, so there is nothing to show otherwise.
  if (!isInvited) return {};
  // One key serves twice: as the placeholder, and localized as the text, because the helper does
  // not translate its last argument.
  return {filledItemCard(
      *this, "contactdetailview-detail-hiring-manager-title",
      "contactdetailview-detail-hiring-manager-placeholder",
      Translatable::localized("contactdetailview-detail-hiring-manager-placeholder"))};
}

std::vector<std::shared_ptr<DetailItemCellViewModel>> StateController::createDetailFeesViewModel(
    const std::optional<WorkType>& workType, const std::optional<JobSalary>& salary,
    const std::optional<JobFee>& fee, std::int64_t numberOfJobs,
    const std::string& defaultCurrencyCode) {
  // All three values are required before any card is made. The salary is read only for temporary
  // work, but a permanent job without one gets an empty list too.
  if (!workType || !salary || !fee) return {};
  // Temporary work is charged by rate, so it gets this single card, worked out from the low end of
  // the salary range, and none of the cards below.
  if (workType->placementType == PlacementTypeEnum::temporary) {
    return {filledItemCard(*this, "jobdetailview-detail-fee-change-rate-title",
                           "jobdetailview-detail-fee-change-rate-placeholder",
                           fee->chargeRateValue(salary->rateLow, defaultCurrencyCode))};
  }
  // The cards for both other placements. The title of the amount card comes from the fee, as it is
  // the one title here that takes the currency code into account.
  std::vector<std::shared_ptr<DetailItemCellViewModel>> cards{
      filledItemCard(*this, "jobdetailview-detail-fee-type-title",
                     "jobdetailview-detail-fee-type-placeholder", displayValue(fee->rateTypeEnum)),
      filledItemCard(*this, fee->amountTitle(defaultCurrencyCode),
                     "jobdetailview-detail-fee-amount-placeholder",
                     fee->amountValue(defaultCurrencyCode)),
      filledItemCard(*this, "jobdetailview-detail-est-fee-per-job-title",
                     "jobdetailview-detail-est-fee-per-job-placeholder",
                     fee->estimatedFeePerJob(defaultCurrencyCode)),
  };
  // The total depends on the number of jobs and is added last. A temporary job thus ends with one
  // card, a contract with three and a permanent job with four.
  if (workType->placementType == PlacementTypeEnum::permanent) {
    cards.push_back(filledItemCard(*this, "jobdetailview-detail-est-total-fee-title",
                                   "jobdetailview-detail-est-total-fee-placeholder",
                                   fee->estimatedTotalValue(numberOfJobs, defaultCurrencyCode)));
  }
  return cards;
}

std::vector<std::shared_ptr<DetailItemCellViewModel>>
StateController::createDetailCandidateDatesViewModel(const std::optional<WorkType>& workType,
                                                     const std::optional<JobDuration>& duration,
                                                     const std::optional<JobSalary>& salary,
                                                     const std::optional<JobStart>& jobStart,
                                                     const std::optional<Date>& endDate,
                                                     const std::optional<JobWorkShift>& workShift) {
  // Without a work type the placement is unknown, and no choice of cards can be made.
  if (!workType) return {};
  const PlacementTypeEnum placement = workType->placementType;
  // Temporary work shows dates with times instead, so duration and salary are not used for it. The
  // start date is wrapped again because the start as a whole may be missing, and the next method
  // accepts an empty date.
  if (placement == PlacementTypeEnum::temporary) {
    return viewModelBuilder()->createDetailWorkShiftViewModel(
        jobStart ? std::optional<Date>(jobStart->startDate) : std::nullopt, endDate, workShift);
  }
  // From here on the end date and the work shift are not used. The start card is made even when no
  // start is known, with an empty text.
  std::vector<std::shared_ptr<DetailItemCellViewModel>> cards{filledItemCard(
      *this, "jobdetailview-detail-start-date-title", "jobdetailview-detail-start-date-placeholder",
      jobStart ? jobStart->startDateValue() : "")};
  // A permanent job has no duration card. The fixed locale keeps the capital letters the same
  // whatever language the device is set to.
  if (placement != PlacementTypeEnum::permanent) {
    cards.push_back(filledItemCard(
        *this, "jobdetailview-detail-duration-title", "jobdetailview-detail-duration-placeholder",
        duration ? capitalized(duration->value(), Locale("en_US_POSIX")) : ""));
  }
  // The order of the tests matters: each optional is checked before it is read, the unit inside
  // the duration included. A contract paid by the hour, with 40 as its time per week and a
  // duration in weeks, passes and ends with three cards; with a time of 0 it stays at two.
  if (placement == PlacementTypeEnum::contract && salary && salary->timePerWeek > 0 && duration &&
      duration->unitEnum && showsTimePerUnit(salary->ratePerEnum, *duration->unitEnum)) {
    // The title depends on the duration unit, so the unit tested above is the one passed on. The
    // star applies to the unit and not to the duration.
    cards.push_back(filledItemCard(*this, salary->timePerWeekTitle(*duration->unitEnum),
                                   "jobdetailview-detail-unit-placeholder",
                                   salary->timePerWeekValue()));
  }
  return cards;
}

std::vector<std::shared_ptr<DetailItemCellViewModel>>
StateController::createDetailWorkShiftViewModel(const std::optional<Date>& startDate,
                                                const std::optional<Date>& endDate,
                                                const std::optional<JobWorkShift>& workShift) {
  const auto dates = dateController();
  // Two things can be missing, the shift or the time within it, and both come out as an empty
  // string.
  const std::string startTime =
      workShift ? workShift->formattedStartTime.value_or("") : std::string();
  const std::string endTime = workShift ? workShift->formattedEndTime.value_or("") : std::string();
  // Three cards come back even if no date and no shift are known. The day comes from the date
  // arguments and the time of day from the shift, and the date controller puts the two together
  // and also deals with an empty date.
  return {
      filledItemCard(*this, "jobdetailview-detail-start-date-time-title",
                     "jobdetailview-detail-start-date-time-placeholder",
                     dates->displayDateAndTime(startDate, startTime)),
      filledItemCard(*this, "jobdetailview-detail-end-date-time-title",
                     "jobdetailview-detail-end-date-time-placeholder",
                     dates->displayDateAndTime(endDate, endTime)),
      filledItemCard(*this, "jobdetailview-detail-days-week-title",
                     "jobdetailview-detail-days-week-placeholder",
                     workShift ? workShift->daysOfWeek() : ""),
  };
}
