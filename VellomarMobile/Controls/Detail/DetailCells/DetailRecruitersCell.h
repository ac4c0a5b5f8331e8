#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCell.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarView.h"

class DetailRecruitersCellViewModel;

// The recruiters of a record: the title, and at the trailing edge at most
// three overlapping 32-point avatars and a badge counting the rest; the
// placeholder while there are none. It takes no taps.
class DetailRecruitersCell : public DetailCell<DetailRecruitersCellViewModel> {
  UI_TYPE_NAME(DetailRecruitersCell)

 public:
  explicit DetailRecruitersCell(CellStyle style = CellStyle::defaultStyle,
                                std::optional<std::string> reuseIdentifier = std::nullopt);

  void bind(std::shared_ptr<DetailRecruitersCellViewModel> model,
            HeightChanged heightChanged) override;

  const std::shared_ptr<UILabel>& titleView() const { return titleView_; }
  const std::shared_ptr<UILabel>& placeholderView() const { return placeholderView_; }
  const std::shared_ptr<MultiAvatarView>& avatarsView() const { return avatarsView_; }

 private:
  void updateRecruiters(const std::shared_ptr<MultiAvatarViewModel>& recruiters);

  std::shared_ptr<UIView> cardView_;
  std::shared_ptr<UILabel> titleView_;
  std::shared_ptr<UILabel> placeholderView_;
  std::shared_ptr<MultiAvatarView> avatarsView_;
};

class DetailRecruitersCellViewModel
    : public DetailCellViewModel,
      public DetailCellBinding<DetailRecruitersCellViewModel, DetailRecruitersCell> {
 public:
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
