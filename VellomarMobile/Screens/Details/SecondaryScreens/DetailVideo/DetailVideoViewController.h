#pragma once

#include <memory>
#include <optional>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/WebKit/WKWebView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailVideo/DetailVideoViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/FullScreenTitleRow.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailVideoOpener.h"

// A candidate's profile video, presented over the full screen: a bar with
// a close button and the title over black, and below it a 16:9 frame (nine
// sixteenths of the width the screen had when it loaded) whose web view is
// given the player's address. The player itself runs in the system
// browser: the web view hands the address over instead of loading it, and
// only when it is an https address of one of the two video hosts, or,
// for a link of any other host, an http or https address. The frame then
// says that the video plays in the browser; without an address it can
// hand over, it says that the video cannot be played.
//
// Made with makeViewController<DetailVideoViewController>(viewModel).
class DetailVideoViewController
    : public FullScreenViewController<DetailVideoViewModel, DetailVideoViewController>,
      public WKNavigationDelegate {
  UI_TYPE_NAME(DetailVideoViewController)

 public:
  static constexpr const char* closeButtonIdentifier = "detail-video-close";

  explicit DetailVideoViewController(std::shared_ptr<DetailVideoViewModel> viewModel);

  const std::shared_ptr<UIView>& containerView();
  const std::shared_ptr<WKWebView>& webView();
  // The line in the frame that says where the video plays.
  const std::shared_ptr<UILabel>& playbackLabel();

  void viewDidLoad() override;
  // The close button: dismissed with animation.
  void dismissView();

  // WKNavigationDelegate
  void decidePolicyFor(WKWebView& webView, const WKNavigationAction& action,
                       DecisionHandler decisionHandler) override;

 private:
  std::shared_ptr<UIView> containerView_;
  std::shared_ptr<WKWebView> webView_;
  std::shared_ptr<UILabel> playbackLabel_;
};
