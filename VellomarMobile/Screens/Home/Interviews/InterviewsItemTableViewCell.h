#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/UIKit/AvatarView.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarView.h"
#include "VellomarMobile/Controls/UIKit/TableViewCell.h"

class InterviewsItemViewModel;

// The card of one interview in the day's list: the type line ("Internal
// interview"); the company's avatar (a plain disc without a company) beside
// the job title over the company name; then a bar in the candidate colour,
// the candidate's small avatar and name over the time range, and the
// interviewers' overlapping avatars (three at most, then a count) at the
// end. The texts follow the row's published values on the main queue;
// until the first arrive, the type and time lines read "DUMMY".
class InterviewsItemCellView : public StackedCardCellView<InterviewsItemViewModel> {
  UI_TYPE_NAME(InterviewsItemCellView)

 public:
  explicit InterviewsItemCellView(std::shared_ptr<InterviewsItemViewModel> viewModel = nullptr,
                                  HeightChanged heightChanged = nullptr);

  void bind(std::shared_ptr<InterviewsItemViewModel> model, HeightChanged heightChanged) override;
  std::vector<Redactable> redactables() const override;

  const std::shared_ptr<UILabel>& interviewTypeView() const { return interviewTypeView_; }
  const std::shared_ptr<AvatarView>& companyAvatarView() const { return companyAvatarView_; }
  const std::shared_ptr<UIView>& companyEmptyAvatarView() const { return companyEmptyAvatarView_; }
  const std::shared_ptr<UILabel>& jobTitleView() const { return jobTitleView_; }
  const std::shared_ptr<UILabel>& companyNameView() const { return companyNameView_; }
  const std::shared_ptr<AvatarView>& candidateAvatarView() const { return candidateAvatarView_; }
  const std::shared_ptr<UILabel>& candidateFullNameView() const { return candidateFullNameView_; }
  const std::shared_ptr<UILabel>& interviewTimeView() const { return interviewTimeView_; }
  const std::shared_ptr<MultiAvatarView>& interviewersView() const { return interviewersView_; }

 private:
  std::shared_ptr<UIView> makeJobCompanyLine();
  std::shared_ptr<UIView> makeInterviewLine();

  std::shared_ptr<UILabel> interviewTypeView_;
  std::shared_ptr<AvatarView> companyAvatarView_;
  std::shared_ptr<UIView> companyEmptyAvatarView_;
  std::shared_ptr<UILabel> jobTitleView_;
  std::shared_ptr<UILabel> companyNameView_;
  std::shared_ptr<AvatarView> candidateAvatarView_;
  std::shared_ptr<UILabel> candidateFullNameView_;
  std::shared_ptr<UILabel> interviewTimeView_;
  std::shared_ptr<MultiAvatarView> interviewersView_;
};

// The table cell of one interview: the card on the list background.
class InterviewsItemTableViewCell
    : public TableViewCardCell<InterviewsItemViewModel, InterviewsItemCellView> {
  UI_TYPE_NAME(InterviewsItemTableViewCell)

 public:
  using TableViewCardCell::TableViewCardCell;
};
