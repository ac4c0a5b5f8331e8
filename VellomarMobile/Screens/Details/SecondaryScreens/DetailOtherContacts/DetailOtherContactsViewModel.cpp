#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailOtherContacts/DetailOtherContactsViewModel.h"

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Models/Search/LinkedRecordKeys.h"
#include "VellomarMobile/Models/Shared/AvatarConfiguration.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewModel.h"

DetailOtherContactsViewModel::DetailOtherContactsViewModel(
    PageDependencies dependencies, std::string subtitle,
    const std::vector<ProjectedContact>& otherContacts,
    std::shared_ptr<SearchesItemViewModel> searchItem,
    std::vector<FloatingActionType> floatingActionItems,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : DetailSecondaryOpeningViewModel(std::move(dependencies), std::move(subtitle),
                                      std::move(searchItem), std::move(floatingActionItems),
                                      presentingViewModel) {
  const auto builder = viewModelBuilder();
  otherContacts_.reserve(otherContacts.size());
  for (const auto& contact : otherContacts) {
    auto avatar = builder->createAvatarViewModel(
        AvatarConfiguration{.url = contact.avatarUrl,
                            .initials = Formattable::initials(contact),
                            .style = AvatarStyle::person});
    otherContacts_.push_back(
        makeViewModel<ProjectedContactViewModel>(contact.id, contact, std::move(avatar)));
  }
}

std::shared_ptr<ContactDetailViewModel> DetailOtherContactsViewModel::createDetailContactViewModel(
    const ProjectedContact& contact) {
  return viewModelBuilder()->createContactDetailViewModel(
      linkedPersonKey<VellomarAPI::SearchRecordType::contact>(contact, contact.contactStatus),
      sharedAs<PresentingViewModel>());
}
