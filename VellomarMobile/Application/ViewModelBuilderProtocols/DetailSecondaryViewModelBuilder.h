/*
 * Declares an abstract factory whose functions each take what one screen displays and return a
 * shared view model for it. Callers reach it through ViewModelBuilder, which inherits it beside
 * the other feature builders, so the code that opens a screen depends on these signatures and not
 * on how the view model is made. Data runs one way: the caller reads the values from its record,
 * passes them with the record's SearchItem and floating actions, and gets the view model back. No
 * state is held here and no call depends on an earlier one.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Models/Shared/FloatingActionType.h"

// Declared without their definitions, which is enough for references and for vectors or optionals
// named in a signature. Code that builds such a vector or optional to call a function must include
// the real definition first.
struct Address;
struct CompanyAttachment;
struct JobQualifier;
struct JobSkillTags;
struct ProjectedCompany;
struct ProjectedContact;

class PresentingViewModel;
class SearchesItemViewModel;
class UIImage;
class DetailPhotoViewModel;
class DetailSummaryViewModel;
class DetailEmailViewModel;
class DetailCustomFieldsViewModel;
class DetailCustomFieldViewModel;
class DetailFolderViewModel;
class DetailSkillsViewModel;
class DetailCareerUpdateViewModel;
class DetailSuitabilityViewModel;
class DetailVideoViewModel;
class DetailResumeViewModel;
struct SkillCategory;
struct CareerUpdate;
struct Suitability;
class DetailPhoneViewModel;
class DetailLocationsViewModel;
class DetailSubsidiariesViewModel;
class DetailCompanyTermsViewModel;
class DetailCandidateMatchesViewModel;
class DetailComplianceViewModel;
class DetailOtherContactsViewModel;

// The secondary screens a record screen opens from its Details tab, the
// full-screen photo and profile video, and the resume sheet of a search
// result. Each is given the record's summary and floating
// actions; the shorter forms give no presenting view model.
class DetailSecondaryViewModelBuilder {
 public:
  using FloatingActions = std::vector<FloatingActionType>;
  using SearchItem = std::shared_ptr<SearchesItemViewModel>;
  using Presenting = std::shared_ptr<PresentingViewModel>;

  // Virtual, so that destroying an implementer through a pointer to this interface runs its own
  // destructor.
  virtual ~DetailSecondaryViewModelBuilder() = default;

  // The nullptr default here, as on the functions below, is taken from the static type at the
  // call. An override does not inherit it, so a call through an implementing class that declares
  // no default must pass the argument.
  virtual std::shared_ptr<DetailPhotoViewModel> createDetailPhotoViewModel(
      const std::optional<std::string>& title, const std::shared_ptr<UIImage>& image,
      const Presenting& presentingViewModel = nullptr) = 0;
  // Three strings stand side by side, so swapping the title, subtitle and HTML still compiles.
  virtual std::shared_ptr<DetailSummaryViewModel> createDetailSummaryViewModel(
      const std::string& title, const std::string& subtitle, const std::string& summaryHTML,
      const SearchItem& searchItem, const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel = nullptr) = 0;
  // The main address is kept apart from the others and is a plain string, so its absence can be
  // told only by an empty one.
  virtual std::shared_ptr<DetailEmailViewModel> createDetailEmailViewModel(
      const std::string& subtitle, const std::string& sectionTitle, const std::string& mainEmail,
      const std::vector<std::string>& otherEmails, const SearchItem& searchItem,
      const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel = nullptr) = 0;
  // The rows arrive as finished view models, shared by pointer: copying the vector still refers to
  // the same row objects. DetailCellViewModelBuilder has a function of this name too, so
  // ViewModelBuilder names both in using declarations; without them the call would be ambiguous.
  virtual std::shared_ptr<DetailCustomFieldsViewModel> createDetailCustomFieldsViewModel(
      const std::string& subtitle, const std::string& sectionTitle,
      const std::vector<std::shared_ptr<DetailCustomFieldViewModel>>& customFields,
      const SearchItem& searchItem, const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel = nullptr) = 0;
  // No folder data is passed; besides the subtitle, the search item is what ties the screen to a
  // record.
  virtual std::shared_ptr<DetailFolderViewModel> createDetailFolderViewModel(
      const std::string& subtitle, const SearchItem& searchItem,
      const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel = nullptr) = 0;
  virtual std::shared_ptr<DetailSkillsViewModel> createDetailSkillsViewModel(
      const std::string& subtitle, const std::vector<SkillCategory>& skillCategories,
      const SearchItem& searchItem, const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel = nullptr) = 0;
  virtual std::shared_ptr<DetailCareerUpdateViewModel> createDetailCareerUpdateViewModel(
      const std::string& subtitle, const CareerUpdate& careerUpdate, const SearchItem& searchItem,
      const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel = nullptr) = 0;
  virtual std::shared_ptr<DetailSuitabilityViewModel> createDetailSuitabilityViewModel(
      const std::string& subtitle, const Suitability& suitability, const SearchItem& searchItem,
      const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel = nullptr) = 0;
  // Like the photo and the resume, the video takes neither search item nor floating actions. An
  // absent title is distinct from an empty one.
  virtual std::shared_ptr<DetailVideoViewModel> createDetailVideoViewModel(
      const std::optional<std::string>& title, const std::string& videoLink,
      const Presenting& presentingViewModel = nullptr) = 0;
  virtual std::shared_ptr<DetailResumeViewModel> createDetailResumeViewModel(
      const std::string& subtitle, const std::string& resumeUrl,
      const Presenting& presentingViewModel = nullptr) = 0;
  // Four strings in a row: subtitle, section title, phone, fax. The compiler cannot catch a
  // swapped phone and fax number.
  virtual std::shared_ptr<DetailPhoneViewModel> createDetailPhoneViewModel(
      const std::string& subtitle, const std::string& sectionTitle, const std::string& phoneNumber,
      const std::string& faxNumber, const SearchItem& searchItem,
      const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel = nullptr) = 0;
  virtual std::shared_ptr<DetailLocationsViewModel> createDetailLocationsViewModel(
      const std::string& subtitle, const std::vector<Address>& locations,
      const SearchItem& searchItem, const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel = nullptr) = 0;
  virtual std::shared_ptr<DetailSubsidiariesViewModel> createDetailSubsidiariesViewModel(
      const std::string& subtitle, const std::vector<ProjectedCompany>& subsidiaries,
      const SearchItem& searchItem, const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel = nullptr) = 0;
  // `termsAttachment` may be absent: the screen then shows nothing.
  virtual std::shared_ptr<DetailCompanyTermsViewModel> createDetailCompanyTermsViewModel(
      const std::string& subtitle, const std::optional<CompanyAttachment>& termsAttachment,
      const SearchItem& searchItem, const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel = nullptr) = 0;
  // The count and the job id are both 64-bit integers on either side of the skill tags. With 12,
  // the tags, then 340, the screen is given 12 matches for job 340; reversed, it would compile and
  // mean 340 matches for job 12.
  virtual std::shared_ptr<DetailCandidateMatchesViewModel> createDetailCandidateMatchesViewModel(
      const std::string& subtitle, std::int64_t matchingCandidateCount,
      const JobSkillTags& skillTags, std::int64_t jobId, const SearchItem& searchItem,
      const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel = nullptr) = 0;
  virtual std::shared_ptr<DetailOtherContactsViewModel> createDetailOtherContactsViewModel(
      const std::string& subtitle, const std::vector<ProjectedContact>& otherContacts,
      const SearchItem& searchItem, const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel = nullptr) = 0;
  // The qualifier is a plain reference, so the caller must have one before calling, unlike the
  // optional terms attachment above.
  virtual std::shared_ptr<DetailComplianceViewModel> createDetailComplianceViewModel(
      const std::string& subtitle, const JobQualifier& compliance, const SearchItem& searchItem,
      const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel = nullptr) = 0;
};
