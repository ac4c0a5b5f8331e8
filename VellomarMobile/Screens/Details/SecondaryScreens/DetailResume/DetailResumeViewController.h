#pragma once

#include <memory>

#include "Platform/UI/UIActivityIndicatorView.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/WebKit/WKWebView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageSelectorViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailResume/DetailResumeViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryWebView.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailResumeOpener.h"

// A candidate's resume in a bottom sheet: Cancel, "Resume" over the
// candidate's name, and below them the resume loaded as PDF into a web
// view, its pages drawn as they come into sight, with a spinner 16 points
// below the title row while the load runs. A load that fails (before or
// after it began to show) stops the spinner and says that the resume
// could not be loaded; without a request nothing loads. Cancel and a drag
// down close the sheet, which tells the presenting view model once.
//
// Made with makeViewController<DetailResumeViewController>(viewModel) and
// presented over the full screen without animation by the searches tab.
class DetailResumeViewController : public DetailPageSelectorViewController<DetailResumeViewModel>,
                                   public DetailSecondaryDocumentViews<DetailResumeViewController> {
  UI_TYPE_NAME(DetailResumeViewController)

 public:
  static constexpr const char* documentIdentifier = "detail-resume";

  explicit DetailResumeViewController(std::shared_ptr<DetailResumeViewModel> viewModel)
      : DetailPageSelectorViewController(std::move(viewModel)) {}

  const std::shared_ptr<UIButton>& leadingButton();
  const std::shared_ptr<UIStackView>& titleView();
  const std::shared_ptr<UILabel>& mainTitleLabel();
  const std::shared_ptr<UILabel>& subtitleLabel();
  const std::shared_ptr<UIView>& trailingView();
  const std::shared_ptr<UIStackView>& containerView();
  // Shown in place of the document when the load fails.
  const std::shared_ptr<UILabel>& failureLabel();

  void viewDidLoad() override;

 private:
  // Says that the resume could not be loaded.
  void loadDidFail() override;

  std::shared_ptr<UIButton> leadingButton_;
  std::shared_ptr<UIStackView> titleView_;
  std::shared_ptr<UILabel> mainTitleLabel_;
  std::shared_ptr<UILabel> subtitleLabel_;
  std::shared_ptr<UIView> trailingView_;
  std::shared_ptr<UIStackView> containerView_;
  std::shared_ptr<UILabel> failureLabel_;
};
