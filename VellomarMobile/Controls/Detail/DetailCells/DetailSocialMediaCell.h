#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCell.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailSocialMediaCellViewModel.h"

// A record's social networks: the title, and at the trailing edge one round
// 32-point icon for each network the record links to, always in the order
// LinkedIn, Facebook, Twitter, closing up at the trailing end; a tap on an
// icon opens its link. The icons start right of the title and never over
// it: a title too long for the room left is cut at its end. Without any
// link the placeholder shows instead.
class DetailSocialMediaCell : public DetailCell<DetailSocialMediaCellViewModel> {
  UI_TYPE_NAME(DetailSocialMediaCell)

 public:
  explicit DetailSocialMediaCell(CellStyle style = CellStyle::defaultStyle,
                                 std::optional<std::string> reuseIdentifier = std::nullopt);

  void bind(std::shared_ptr<DetailSocialMediaCellViewModel> model,
            HeightChanged heightChanged) override;

  const std::shared_ptr<UILabel>& titleView() const { return titleView_; }
  const std::shared_ptr<UILabel>& placeholderView() const { return placeholderView_; }
  const std::shared_ptr<UIButton>& linkedInView() const { return linkedInView_; }
  const std::shared_ptr<UIButton>& facebookView() const { return facebookView_; }
  const std::shared_ptr<UIButton>& twitterView() const { return twitterView_; }
  const std::shared_ptr<UIStackView>& mediaView() const { return mediaView_; }

 private:
  void updateMedia(const std::string& facebookUrl, const std::string& linkedInUrl,
                   const std::string& twitterUrl);

  std::shared_ptr<UIView> cardView_;
  std::shared_ptr<UILabel> titleView_;
  std::shared_ptr<UILabel> placeholderView_;
  std::shared_ptr<UIButton> linkedInView_;
  std::shared_ptr<UIButton> facebookView_;
  std::shared_ptr<UIButton> twitterView_;
  std::shared_ptr<UIStackView> mediaView_;
};
