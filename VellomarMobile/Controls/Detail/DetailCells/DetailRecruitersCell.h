#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCell.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailRecruitersCellViewModel.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarView.h"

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
