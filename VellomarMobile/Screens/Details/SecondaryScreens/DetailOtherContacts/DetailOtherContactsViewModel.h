#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VellomarMobile/Controls/UIKit/AvatarHandle.h"
#include "VellomarMobile/Models/Contacts/ProjectedContact.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

class ContactDetailViewModel;

// One row of the other contacts screen: the contact and its avatar.
class ProjectedContactViewModel {
 public:
  ProjectedContactViewModel(std::int64_t id, ProjectedContact contact, AvatarHandle avatar)
      : id(id), contact(std::move(contact)), avatar(std::move(avatar)) {}

  const std::int64_t id;
  const ProjectedContact contact;
  const AvatarHandle avatar;
};

// What the other contacts screen shows: the job's contacts besides its
// main one, in the job's order.
struct DetailOtherContacts {
  std::vector<ProjectedContact> otherContacts;
};

// The other contacts screen of a job: one row per contact (two contacts
// with one id are two rows); a tapped row opens the contact's record
// screen (`detailState`).
class DetailOtherContactsViewModel
    : public DetailSecondaryListViewModel<ProjectedContact, DetailOtherContacts> {
 public:
  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;

  // The rows, with their avatars, made once from the contacts.
  const std::vector<std::shared_ptr<ProjectedContactViewModel>>& otherContacts() const {
    return otherContacts_;
  }

  void tapOpenContactRecord(const ProjectedContact& contact) { detailState = contact; }
  // A new contact screen from the contact's key (no e-mail or numbers),
  // with this screen as its presenting view model.
  std::shared_ptr<ContactDetailViewModel> createDetailContactViewModel(
      const ProjectedContact& contact);

 private:
  std::vector<std::shared_ptr<ProjectedContactViewModel>> makeRows() const;

  const std::vector<std::shared_ptr<ProjectedContactViewModel>> otherContacts_ = makeRows();
};
