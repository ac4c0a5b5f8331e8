/*
 * Builds the screens that open from a record's detail cards, together with the photo, video and
 * resume screens. Most methods here follow one pattern: the values for the screen are packed into
 * a small struct, which goes to the view model between the subtitle and the search item. The
 * floating actions and the presenting model come last. Nothing is checked, loaded or changed on
 * the way, so the caller decides whether a screen is worth opening. Each method calls
 * shared_from_this() and needs a controller owned by a std::shared_ptr.
 */
#include "VellomarMobile/Application/ViewModelBuilderProtocols/DetailSecondaryViewModelBuilder.h"

#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCandidateMatches/DetailCandidateMatchesViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCareerUpdate/DetailCareerUpdateViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompanyTerms/DetailCompanyTermsViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompliance/DetailComplianceViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailLocations/DetailLocationsViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailOtherContacts/DetailOtherContactsViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPhone/DetailPhoneViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPhoto/DetailPhotoViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailResume/DetailResumeViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSkills/DetailSkillsViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSubsidiaries/DetailSubsidiariesViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSuitability/DetailSuitabilityViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailVideo/DetailVideoViewModel.h"

// The secondary screens of the record screens, the full-screen photo and
// profile video, and the resume sheet.

std::shared_ptr<DetailPhotoViewModel> StateController::createDetailPhotoViewModel(
    const std::optional<std::string>& title, const std::shared_ptr<UIImage>& image,
    const Presenting& presentingViewModel) {
  // The image arrives already loaded and is shared by pointer, not copied. There is no search item
  // and there are no floating actions, so this screen takes neither from the record it was opened
  // from.
  return makeViewModel<DetailPhotoViewModel>(shared_from_this(), title, image, presentingViewModel);
}

std::shared_ptr<DetailSummaryViewModel> StateController::createDetailSummaryViewModel(
    const std::string& title, const std::string& subtitle, const std::string& summaryHTML,
    const SearchItem& searchItem, const FloatingActions& floatingActionItems,
    const Presenting& presentingViewModel) {
  // The title travels inside the struct while the subtitle is an argument of its own, so the two
  // do not sit in the order of this method's parameters. The fields of the struct are named in
  // declaration order, as C++ requires; moving one in the struct means moving it here.
  return makeViewModel<DetailSummaryViewModel>(
      shared_from_this(), subtitle, DetailSummary{.title = title, .summaryHTML = summaryHTML},
      searchItem, floatingActionItems, presentingViewModel);
}

std::shared_ptr<DetailEmailViewModel> StateController::createDetailEmailViewModel(
    const std::string& subtitle, const std::string& sectionTitle, const std::string& mainEmail,
    const std::vector<std::string>& otherEmails, const SearchItem& searchItem,
    const FloatingActions& floatingActionItems, const Presenting& presentingViewModel) {
  // The main address is a plain string and is kept apart from the others, so a record without one
  // has to pass an empty string. The list is handed on in the caller's order, with duplicates left
  // in.
  return makeViewModel<DetailEmailViewModel>(
      shared_from_this(), subtitle,
      DetailEmail{.sectionTitle = sectionTitle, .mainEmail = mainEmail, .otherEmails = otherEmails},
      searchItem, floatingActionItems, presentingViewModel);
}

std::shared_ptr<DetailCustomFieldsViewModel> StateController::createDetailCustomFieldsViewModel(
    const std::string& subtitle, const std::string& sectionTitle,
    const std::vector<std::shared_ptr<DetailCustomFieldViewModel>>& customFields,
    const SearchItem& searchItem, const FloatingActions& floatingActionItems,
    const Presenting& presentingViewModel) {
  // The field models come ready-made, for example from the custom fields card. Copying the vector
  // copies pointers, so the screen and the card can work on the same field objects, and a change
  // made through one is seen by the other.
  return makeViewModel<DetailCustomFieldsViewModel>(
      shared_from_this(), subtitle,
      DetailCustomFields{.sectionTitle = sectionTitle, .fields = customFields}, searchItem,
      floatingActionItems, presentingViewModel);
}

std::shared_ptr<DetailFolderViewModel> StateController::createDetailFolderViewModel(
    const std::string& subtitle, const SearchItem& searchItem,
    const FloatingActions& floatingActionItems, const Presenting& presentingViewModel) {
  // The one screen with a search item that gets no struct: no folder data is passed, just the
  // record itself.
  return makeViewModel<DetailFolderViewModel>(shared_from_this(), subtitle, searchItem,
                                              floatingActionItems, presentingViewModel);
}

std::shared_ptr<DetailPhoneViewModel> StateController::createDetailPhoneViewModel(
    const std::string& subtitle, const std::string& sectionTitle, const std::string& phoneNumber,
    const std::string& faxNumber, const SearchItem& searchItem,
    const FloatingActions& floatingActionItems, const Presenting& presentingViewModel) {
  // Phone and fax are both plain strings and stand side by side, so a swap would compile; the
  // field names in the struct keep them apart. A missing number has to come in as an empty string.
  return makeViewModel<DetailPhoneViewModel>(
      shared_from_this(), subtitle,
      DetailPhone{.sectionTitle = sectionTitle, .phoneNumber = phoneNumber, .faxNumber = faxNumber},
      searchItem, floatingActionItems, presentingViewModel);
}

std::shared_ptr<DetailLocationsViewModel> StateController::createDetailLocationsViewModel(
    const std::string& subtitle, const std::vector<Address>& locations,
    const SearchItem& searchItem, const FloatingActions& floatingActionItems,
    const Presenting& presentingViewModel) {
  // An empty list is passed on like any other, so the screen is made even when there are no
  // addresses.
  return makeViewModel<DetailLocationsViewModel>(
      shared_from_this(), subtitle, DetailLocations{.locations = locations}, searchItem,
      floatingActionItems, presentingViewModel);
}

std::shared_ptr<DetailSubsidiariesViewModel> StateController::createDetailSubsidiariesViewModel(
    const std::string& subtitle, const std::vector<ProjectedCompany>& subsidiaries,
    const SearchItem& searchItem, const FloatingActions& floatingActionItems,
    const Presenting& presentingViewModel) {
  // The companies are passed in their projected form, in the order given.
  return makeViewModel<DetailSubsidiariesViewModel>(
      shared_from_this(), subtitle, DetailSubsidiaries{.subsidiaries = subsidiaries}, searchItem,
      floatingActionItems, presentingViewModel);
}

std::shared_ptr<DetailCompanyTermsViewModel> StateController::createDetailCompanyTermsViewModel(
    const std::string& subtitle, const std::optional<CompanyAttachment>& termsAttachment,
    const SearchItem& searchItem, const FloatingActions& floatingActionItems,
    const Presenting& presentingViewModel) {
  // The attachment stays optional all the way to the screen, so a company without one still gets
  // its screen, and the screen has to deal with the empty case.
  return makeViewModel<DetailCompanyTermsViewModel>(
      shared_from_this(), subtitle, DetailCompanyTerms{.termsAttachment = termsAttachment},
      searchItem, floatingActionItems, presentingViewModel);
}

std::shared_ptr<DetailCandidateMatchesViewModel>
StateController::createDetailCandidateMatchesViewModel(
    const std::string& subtitle, std::int64_t matchingCandidateCount, const JobSkillTags& skillTags,
    std::int64_t jobId, const SearchItem& searchItem, const FloatingActions& floatingActionItems,
    const Presenting& presentingViewModel) {
  // The skill tags are taken apart here: the tags become the keywords and matchAll goes along as a
  // separate flag. Both must come from the same object, because the flag says how these very
  // keywords are combined. The count is the caller's figure and is not worked out from the
  // keywords.
  return makeViewModel<DetailCandidateMatchesViewModel>(
      shared_from_this(), subtitle,
      DetailCandidateMatches{.matchingCandidateCount = matchingCandidateCount,
                             .keywords = skillTags.tags,
                             .matchAll = skillTags.matchAll,
                             .jobId = jobId},
      searchItem, floatingActionItems, presentingViewModel);
}

std::shared_ptr<DetailOtherContactsViewModel> StateController::createDetailOtherContactsViewModel(
    const std::string& subtitle, const std::vector<ProjectedContact>& otherContacts,
    const SearchItem& searchItem, const FloatingActions& floatingActionItems,
    const Presenting& presentingViewModel) {
  // The list is used as given: if the contact being viewed should not appear in it, the caller has
  // to leave it out.
  return makeViewModel<DetailOtherContactsViewModel>(
      shared_from_this(), subtitle, DetailOtherContacts{.otherContacts = otherContacts}, searchItem,
      floatingActionItems, presentingViewModel);
}

std::shared_ptr<DetailComplianceViewModel> StateController::createDetailComplianceViewModel(
    const std::string& subtitle, const JobQualifier& compliance, const SearchItem& searchItem,
    const FloatingActions& floatingActionItems, const Presenting& presentingViewModel) {
  // The whole qualifier is passed on, so choosing what to show from it is left to the screen.
  return makeViewModel<DetailComplianceViewModel>(
      shared_from_this(), subtitle, DetailCompliance{.compliance = compliance}, searchItem,
      floatingActionItems, presentingViewModel);
}

std::shared_ptr<DetailSkillsViewModel> StateController::createDetailSkillsViewModel(
    const std::string& subtitle, const std::vector<SkillCategory>& skillCategories,
    const SearchItem& searchItem, const FloatingActions& floatingActionItems,
    const Presenting& presentingViewModel) {
  // The skills stay grouped by category; neither the categories nor their order are changed here.
  return makeViewModel<DetailSkillsViewModel>(shared_from_this(), subtitle,
                                              DetailSkills{.skillCategories = skillCategories},
                                              searchItem, floatingActionItems, presentingViewModel);
}

std::shared_ptr<DetailCareerUpdateViewModel> StateController::createDetailCareerUpdateViewModel(
    const std::string& subtitle, const CareerUpdate& careerUpdate, const SearchItem& searchItem,
    const FloatingActions& floatingActionItems, const Presenting& presentingViewModel) {
  // Whether the update holds data is not tested here. That happens where the card is built, which
  // gives no card for an update without data.
  return makeViewModel<DetailCareerUpdateViewModel>(
      shared_from_this(), subtitle, DetailCareerUpdate{.careerUpdate = careerUpdate}, searchItem,
      floatingActionItems, presentingViewModel);
}

std::shared_ptr<DetailSuitabilityViewModel> StateController::createDetailSuitabilityViewModel(
    const std::string& subtitle, const Suitability& suitability, const SearchItem& searchItem,
    const FloatingActions& floatingActionItems, const Presenting& presentingViewModel) {
  // The suitability is not optional, so a caller must have one before it can ask for this screen.
  return makeViewModel<DetailSuitabilityViewModel>(
      shared_from_this(), subtitle, DetailSuitability{.suitability = suitability}, searchItem,
      floatingActionItems, presentingViewModel);
}

std::shared_ptr<DetailVideoViewModel> StateController::createDetailVideoViewModel(
    const std::optional<std::string>& title, const std::string& videoLink,
    const Presenting& presentingViewModel) {
  // The video is given by its link, unlike the photo, which is passed as a loaded image. The title
  // may be missing in both.
  return makeViewModel<DetailVideoViewModel>(shared_from_this(), title, videoLink,
                                             presentingViewModel);
}

std::shared_ptr<DetailResumeViewModel> StateController::createDetailResumeViewModel(
    const std::string& subtitle, const std::string& resumeUrl,
    const Presenting& presentingViewModel) {
  // Takes a subtitle but no search item or floating actions, so the sheet knows the resume by its
  // address alone and not the candidate it belongs to.
  return makeViewModel<DetailResumeViewModel>(shared_from_this(), subtitle, resumeUrl,
                                              presentingViewModel);
}
