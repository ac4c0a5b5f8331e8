#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModel.h"

class MultiAvatarViewModel;

class DetailRecruitersCellViewModel : public DetailCellViewModel, public TableViewCellConfiguring {
 public:
  // The card's cell class under its name, bound to this card.
  TableViewCellConfiguration configuration() const override;

  DetailRecruitersCellViewModel(ItemDependencies dependencies, std::string title,
                                std::string placeholder);
  static std::shared_ptr<DetailRecruitersCellViewModel> fromKeys(ItemDependencies dependencies,
                                                                 std::string_view titleKey,
                                                                 std::string_view placeholderKey);

  Published<std::string> title;
  Published<std::string> placeholder;
  // The recruiters' avatars; none before the record says.
  Published<std::shared_ptr<MultiAvatarViewModel>> recruiters{this, nullptr};
};

// One recruiter of a record, as a card's row model: the recruiter's id,
// names and photo address, stored as given. The recruiters card shows its
// avatars without it.
class DetailRecruiterViewModel : public DetailCellViewModel {
 public:
  DetailRecruiterViewModel(ItemDependencies dependencies, std::int64_t recruiterId,
                           std::string firstName, std::string lastName, std::string avatarUrl)
      : DetailCellViewModel(std::move(dependencies)),
        recruiterId(this, recruiterId),
        firstName(this, std::move(firstName)),
        lastName(this, std::move(lastName)),
        avatarUrl(this, std::move(avatarUrl)) {}

  Published<std::int64_t> recruiterId;
  Published<std::string> firstName;
  Published<std::string> lastName;
  Published<std::string> avatarUrl;
};
