#pragma once

#include <memory>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarView.h"
#include "VellomarMobile/Controls/UIKit/AvatarView.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewDetailViewModel.h"
#include "VellomarMobile/Screens/Shared/Openers/InterviewDetailOpener.h"

// The interview detail's title bar: a back button and the interview type
// as the title (read once).
class InterviewDetailTitleBarView : public DetailTitleBarView {
  UI_TYPE_NAME(InterviewDetailTitleBarView)

 public:
  using DetailTitleBarView::DetailTitleBarView;

  std::shared_ptr<UIView> leadingView() override;
  std::shared_ptr<UIView> titleView() override;

  const std::shared_ptr<UIButton>& backButton();
  const std::shared_ptr<UILabel>& titleLabel();

 private:
  std::shared_ptr<UIButton> backButton_;
  std::shared_ptr<UILabel> titleLabel_;
};

// One interviewer of the interview: avatar, full name over position (each
// hidden while empty), and a chevron when the row opens a contact record.
class InterviewerView : public UIStackView {
  UI_TYPE_NAME(InterviewerView)

 public:
  explicit InterviewerView(std::shared_ptr<InterviewerViewModel> interviewer);

  // Binds the texts; the first values arrive on a later turn.
  void didInit();

  CancellableSet notifierSubscriptions;
  const std::shared_ptr<AvatarView>& interviewerAvatarView() const { return avatarView_; }
  const std::shared_ptr<UILabel>& interviewerNameView() const { return nameView_; }
  const std::shared_ptr<UILabel>& interviewerPositionView() const { return positionView_; }
  const std::shared_ptr<UIView>& interviewerDisclosure() const { return disclosure_; }

 private:
  std::shared_ptr<InterviewerViewModel> interviewer_;
  std::shared_ptr<AvatarView> avatarView_;
  std::shared_ptr<UILabel> nameView_;
  std::shared_ptr<UILabel> positionView_;
  std::shared_ptr<UIView> disclosure_;
};

// The interview detail screen: the job card fixed at the top (company
// avatar, or a disc without a company; job title, company name and place),
// and a scrolling column of the interview's date, time and location (a tap
// opens the meeting link or a maps search), its candidate, and one card per
// interviewer. The job card, the candidate row and an interviewer card with
// a contact record ask the view model for their record screen; the screen
// pushes it when one exists (the candidate's and an interviewing
// contact's so far: the job's joins later, until then its tap does nothing).
//
// Made with makeViewController<InterviewDetailViewController>(viewModel).
class InterviewDetailViewController : public DetailPageViewController<InterviewDetailViewModel> {
  UI_TYPE_NAME(InterviewDetailViewController)

 public:
  using DetailPageViewController::DetailPageViewController;

  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }
  std::shared_ptr<UIView> titleBarView() override { return titleBar(); }
  void viewDidLoad() override;
  void bind() override;

  // The location row's and the candidate row's taps.
  void interviewLocationTapped();
  void candidateContainerTapped();

  // The record screen of a display state; none where there is none yet.
  virtual std::shared_ptr<UIViewController> recordViewController(
      const InterviewDetailViewModel::DisplayState& state);

  const std::shared_ptr<InterviewDetailTitleBarView>& titleBar();
  const std::shared_ptr<UIButton>& jobDetailsSelectContainer();
  const std::shared_ptr<UIStackView>& jobDetailsContainer();
  const std::shared_ptr<AvatarView>& companyAvatarView();
  const std::shared_ptr<UIView>& companyEmptyAvatarView();
  const std::shared_ptr<UILabel>& jobTitleView();
  const std::shared_ptr<UILabel>& companyNameView();
  const std::shared_ptr<UILabel>& companyAddressView();
  const std::shared_ptr<UIStackView>& containerView();
  const std::shared_ptr<UILabel>& interviewDateView();
  const std::shared_ptr<UILabel>& interviewTimeView();
  const std::shared_ptr<UIStackView>& interviewLocationContainer();
  const std::shared_ptr<UIButton>& interviewSelectLocationView();
  const std::shared_ptr<UILabel>& interviewLocationContent();
  const std::shared_ptr<UIView>& interviewLocationChevron();
  const std::shared_ptr<UIButton>& candidateSelectContainer();
  const std::shared_ptr<AvatarView>& candidateAvatarView();
  const std::shared_ptr<UILabel>& candidateNameView();
  const std::shared_ptr<UILabel>& candidatePositionView();
  const std::shared_ptr<UILabel>& candidateAddressView();
  const std::shared_ptr<UIStackView>& interviewersContainer();

 private:
  std::shared_ptr<UIAction> weakAction(void (InterviewDetailViewController::*method)());
  std::shared_ptr<UIStackView> interviewContainer();
  std::shared_ptr<UIView> companyAvatarContainer();
  void showRecordScreen(const InterviewDetailViewModel::DisplayState& state);

  std::shared_ptr<InterviewDetailTitleBarView> titleBar_;
  std::shared_ptr<UIButton> jobDetailsSelectContainer_;
  std::shared_ptr<UIStackView> jobDetailsContainer_;
  std::shared_ptr<AvatarView> companyAvatarView_;
  std::shared_ptr<UIView> companyEmptyAvatarView_;
  std::shared_ptr<UILabel> jobTitleView_;
  std::shared_ptr<UILabel> companyNameView_;
  std::shared_ptr<UILabel> companyAddressView_;
  std::shared_ptr<UIStackView> containerView_;
  std::shared_ptr<UILabel> interviewDateView_;
  std::shared_ptr<UILabel> interviewTimeView_;
  std::shared_ptr<UIStackView> interviewLocationContainer_;
  std::shared_ptr<UIButton> interviewSelectLocationView_;
  std::shared_ptr<UILabel> interviewLocationContent_;
  std::shared_ptr<UIView> interviewLocationChevron_;
  std::shared_ptr<UIButton> candidateSelectContainer_;
  std::shared_ptr<AvatarView> candidateAvatarView_;
  std::shared_ptr<UILabel> candidateNameView_;
  std::shared_ptr<UILabel> candidatePositionView_;
  std::shared_ptr<UILabel> candidateAddressView_;
  std::shared_ptr<UIStackView> interviewersContainer_;
};
