#pragma once

#include <memory>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModels.h"

// The cards of a person's record (a candidate or a contact) besides those
// every record has: the mobile and phone numbers, the e-mail addresses, the
// address and the social media links, made and filled by RecordDetailHome's
// person cards (`mobileCard`, `phoneCard`, `emailCard`, `addressCard`,
// `socialMediaCard`). A kind's configuration adds its own to these.
struct RecordDetailPersonCards {
  std::shared_ptr<DetailActiveItemCellViewModel> mobileViewModel;
  std::shared_ptr<DetailActiveItemCellViewModel> phoneViewModel;
  std::shared_ptr<DetailActiveItemCellViewModel> emailViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> addressViewModel;
  std::shared_ptr<DetailSocialMediaCellViewModel> socialViewModel;
};
