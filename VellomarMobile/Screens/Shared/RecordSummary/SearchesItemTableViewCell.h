#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
// and is disabled otherwise; the third is always enabled. A placeholder
// card's cell holds all three disabled (TableViewCell).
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

// The card of one kind, known by its name (`Name`), and its table cell's
// name (`CellName`).
template <VellomarAPI::SearchRecordType Kind, const char* Name, const char* CellName>
class SearchesKindCellView : public SearchesItemCellView {
 public:
  static constexpr std::string_view kTypeName = Name;
  static constexpr std::string_view kCellTypeName = CellName;

  explicit SearchesKindCellView(std::shared_ptr<SearchesItemViewModel> = nullptr,
                                HeightChanged = nullptr)
      : SearchesItemCellView(Kind) {}

  std::string_view typeName() const override { return kTypeName; }
};

// A kind's card (`Card`) as a table cell, known by the name the card gives.
template <class Card>
class SearchesKindTableViewCell : public TableViewCardCell<SearchesItemViewModel, Card> {
 public:
  static constexpr std::string_view kTypeName = Card::kCellTypeName;

  using TableViewCardCell<SearchesItemViewModel, Card>::TableViewCardCell;

  std::string_view typeName() const override { return kTypeName; }
  void adjustConstraints() override { this->cardView->adjustConstraints(); }
};

// The card of each kind, and its table cell.
inline constexpr char kSearchesCandidateCellView[] = "SearchesCandidateCellView";
inline constexpr char kSearchesCandidateTableViewCell[] = "SearchesCandidateTableViewCell";
inline constexpr char kSearchesContactCellView[] = "SearchesContactCellView";
inline constexpr char kSearchesContactTableViewCell[] = "SearchesContactTableViewCell";
inline constexpr char kSearchesCompanyCellView[] = "SearchesCompanyCellView";
inline constexpr char kSearchesCompanyTableViewCell[] = "SearchesCompanyTableViewCell";
inline constexpr char kSearchesJobCellView[] = "SearchesJobCellView";
inline constexpr char kSearchesJobTableViewCell[] = "SearchesJobTableViewCell";

using SearchesCandidateCellView =
    SearchesKindCellView<VellomarAPI::SearchRecordType::candidate, kSearchesCandidateCellView,
                         kSearchesCandidateTableViewCell>;
using SearchesContactCellView =
    SearchesKindCellView<VellomarAPI::SearchRecordType::contact, kSearchesContactCellView,
                         kSearchesContactTableViewCell>;
using SearchesCompanyCellView =
    SearchesKindCellView<VellomarAPI::SearchRecordType::company, kSearchesCompanyCellView,
                         kSearchesCompanyTableViewCell>;
using SearchesJobCellView = SearchesKindCellView<VellomarAPI::SearchRecordType::job,
                                                 kSearchesJobCellView, kSearchesJobTableViewCell>;
using SearchesCandidateTableViewCell = SearchesKindTableViewCell<SearchesCandidateCellView>;
using SearchesContactTableViewCell = SearchesKindTableViewCell<SearchesContactCellView>;
using SearchesCompanyTableViewCell = SearchesKindTableViewCell<SearchesCompanyCellView>;
using SearchesJobTableViewCell = SearchesKindTableViewCell<SearchesJobCellView>;
