#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Controls/UIKit/AvatarView.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/TableViewCell.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

// The result card of one candidate, contact, company or job: the avatar,
// title, subtitle and place; on the all-records page a badge naming the
// kind in the top right corner; below a hairline, three equal buttons
// (contact or new applications, resume or add note, actions) that hand
// their position to the card's action. A company or job without a
// subtitle shows the kind's placeholder in the disabled colour.
//
// Buttons by kind: the first reaches a candidate, contact or company when
// it has a number or an address, and only shows a job's count of new
// applications; the second opens a candidate's resume when there is one
// and is disabled otherwise; the third is always enabled.
class SearchesItemCellView : public BindableCellView<SearchesItemViewModel> {
  UI_TYPE_NAME(SearchesItemCellView)

 public:
  explicit SearchesItemCellView(VellomarAPI::SearchRecordType kind);

  void bind(std::shared_ptr<SearchesItemViewModel> model, HeightChanged heightChanged) override;
  std::vector<Redactable> redactables() const override;
  // The gap above the subtitle: none without a subtitle.
  void adjustConstraints();

  const VellomarAPI::SearchRecordType kind;
  const std::shared_ptr<AvatarView>& avatarView() const { return avatarView_; }
  const std::shared_ptr<UILabel>& titleView() const { return titleView_; }
  const std::shared_ptr<UILabel>& subtitleView() const { return subtitleView_; }
  const std::shared_ptr<UILabel>& detailView() const { return detailView_; }
  const std::shared_ptr<UIStackView>& iconView() const { return iconView_; }
  const std::shared_ptr<UIButton>& button(int position) const { return buttons_.at(position); }

 private:
  void layOutCard(const std::shared_ptr<UIImageView>& iconImage);
  void tap(CardMenuActionIndex index);
  void showSubtitle(const std::optional<std::string>& subtitle);

  std::shared_ptr<AvatarView> avatarView_;
  std::shared_ptr<UILabel> titleView_;
  std::shared_ptr<UILabel> subtitleView_;
  std::shared_ptr<UILabel> detailView_;
  std::shared_ptr<UIStackView> iconView_;
  std::vector<std::shared_ptr<UIButton>> buttons_;
  std::shared_ptr<NSLayoutConstraint> subtitleTopConstraint_;
  std::shared_ptr<NSLayoutConstraint> viewIconBottomConstraint_;
};

// The card of each kind, and its table cell.
#define VELLOMAR_SEARCHES_CELL(Name, Kind)                                              \
  class Searches##Name##CellView : public SearchesItemCellView {                        \
    UI_TYPE_NAME(Searches##Name##CellView)                                              \
                                                                                        \
   public:                                                                              \
    explicit Searches##Name##CellView(std::shared_ptr<SearchesItemViewModel> = nullptr, \
                                      HeightChanged = nullptr)                          \
        : SearchesItemCellView(VellomarAPI::SearchRecordType::Kind) {}                  \
  };                                                                                    \
  class Searches##Name##TableViewCell                                                   \
      : public TableViewCardCell<SearchesItemViewModel, Searches##Name##CellView> {     \
    UI_TYPE_NAME(Searches##Name##TableViewCell)                                         \
                                                                                        \
   public:                                                                              \
    using TableViewCardCell::TableViewCardCell;                                         \
    void adjustConstraints() override { cardView->adjustConstraints(); }                \
  };

VELLOMAR_SEARCHES_CELL(Candidate, candidate)
VELLOMAR_SEARCHES_CELL(Contact, contact)
VELLOMAR_SEARCHES_CELL(Company, company)
VELLOMAR_SEARCHES_CELL(Job, job)

#undef VELLOMAR_SEARCHES_CELL
