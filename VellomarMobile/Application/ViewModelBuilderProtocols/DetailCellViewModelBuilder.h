#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Date.h"

class DetailDescriptionCellViewModel;
class DetailTextCellViewModel;
class DetailActiveItemCellViewModel;
class DetailSocialMediaCellViewModel;
class DetailItemCellViewModel;
class DetailWrappingCellViewModel;
class DetailRecruitersCellViewModel;
class DetailCustomFieldsCellViewModel;
class DetailCustomFieldViewModel;
enum class DetailDescriptionItemType;
enum class DetailTextItemType;
enum class DetailActiveItemType;
enum class DetailWrappingItemType;
struct Folder;
struct CustomField;
struct WorkType;
struct JobSalary;
struct JobFee;
struct JobDuration;
struct JobStart;
struct JobWorkShift;

// The cards of the record Details tabs: each simple maker makes one empty
// card from its title and placeholder keys (and kind); each list maker
// turns a part of a loaded record into its ready cards (an empty list: the
// section shows no card).
class DetailCellViewModelBuilder {
 public:
  virtual ~DetailCellViewModelBuilder() = default;

  virtual std::shared_ptr<DetailDescriptionCellViewModel> createDetailDescriptionCellViewModel(
      const std::string& placeholderKey, const std::string& text,
      DetailDescriptionItemType type) = 0;
  std::shared_ptr<DetailDescriptionCellViewModel> createDetailDescriptionCellViewModel(
      const std::string& placeholderKey, DetailDescriptionItemType type) {
    return createDetailDescriptionCellViewModel(placeholderKey, "", type);
  }
  virtual std::shared_ptr<DetailTextCellViewModel> createDetailTextCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey, DetailTextItemType type) = 0;
  virtual std::shared_ptr<DetailActiveItemCellViewModel> createDetailActiveItemCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey,
      DetailActiveItemType type) = 0;
  virtual std::shared_ptr<DetailSocialMediaCellViewModel> createDetailSocialMediaCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey) = 0;
  virtual std::shared_ptr<DetailItemCellViewModel> createDetailItemCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey) = 0;
  virtual std::shared_ptr<DetailWrappingCellViewModel> createDetailWrappingCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey,
      DetailWrappingItemType type) = 0;
  virtual std::shared_ptr<DetailRecruitersCellViewModel> createDetailRecruitersCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey) = 0;
  virtual std::shared_ptr<DetailCustomFieldsCellViewModel> createDetailCustomFieldsCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey) = 0;
  virtual std::shared_ptr<DetailCustomFieldViewModel> createDetailCustomFieldViewModel(
      const std::string& title, const std::string& value) = 0;

  // A text card reading "View", for a linked record or a screen it opens.
  std::shared_ptr<DetailTextCellViewModel> createDetailViewRecordCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey, DetailTextItemType type);
  // One "View" card per folder, titled with the folder's own name.
  virtual std::vector<std::shared_ptr<DetailTextCellViewModel>> createDetailFoldersViewModel(
      const std::optional<std::vector<Folder>>& folders) = 0;
  // One custom-fields card holding a field per custom field; none for
  // absent fields.
  virtual std::vector<std::shared_ptr<DetailCustomFieldsCellViewModel>>
  createDetailCustomFieldsViewModel(
      const std::optional<std::vector<CustomField>>& customFields) = 0;
  // The hiring-manager portal card of an invited contact.
  virtual std::vector<std::shared_ptr<DetailItemCellViewModel>>
  createDetailHiringManagerPortalViewModel(bool isInvited) = 0;
  // A job's fee cards: the charge rate of a temporary job; the fee type,
  // amount and estimated fee per job of any other, and the estimated total
  // of a permanent one.
  virtual std::vector<std::shared_ptr<DetailItemCellViewModel>> createDetailFeesViewModel(
      const std::optional<WorkType>& workType, const std::optional<JobSalary>& salary,
      const std::optional<JobFee>& fee, std::int64_t numberOfJobs,
      const std::string& defaultCurrencyCode) = 0;
  // A job's date cards: the work shift of a temporary job; the start date,
  // the duration (not for a permanent job) and the working time per unit of
  // a contract paid by the hour or day.
  virtual std::vector<std::shared_ptr<DetailItemCellViewModel>> createDetailCandidateDatesViewModel(
      const std::optional<WorkType>& workType, const std::optional<JobDuration>& duration,
      const std::optional<JobSalary>& salary, const std::optional<JobStart>& jobStart,
      const std::optional<Date>& endDate, const std::optional<JobWorkShift>& workShift) = 0;
  // The start, the end (each a date with the shift's time) and the days of
  // a shift.
  virtual std::vector<std::shared_ptr<DetailItemCellViewModel>> createDetailWorkShiftViewModel(
      const std::optional<Date>& startDate, const std::optional<Date>& endDate,
      const std::optional<JobWorkShift>& workShift) = 0;
};
