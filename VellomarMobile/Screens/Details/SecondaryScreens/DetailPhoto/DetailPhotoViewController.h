#pragma once

#include <memory>
#include <optional>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIGestureRecognizer.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPhoto/DetailPhotoViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/FullScreenTitleRow.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailPhotoOpener.h"

// Where a dragged photo shows: its scale (the smaller of the start's and
// the finger's heights over the larger, never below 0.6; the backdrop's
// alpha follows it) and its centre, moved from the rest position by as
// much as the finger moved, each way.
struct DetailPhotoDrag {
  CGFloat scale = 1;
  CGPoint center;

  static constexpr CGFloat minimumScale = 0.6;
  // A release farther than this from the start, up or down, closes.
  static constexpr CGFloat closingDistance = 70;

  static DetailPhotoDrag at(CGPoint start, CGPoint location, CGPoint restCenter);
  static bool closes(CGPoint start, CGPoint location);
};

// A record's photo full screen, presented over the record screen with a
// zoom out of the header card's avatar: the photo fitted below a bar with
// a close button and the title, on black. The photo keeps scale 1 (the bar
// would hide while it were zoomed). A drag lifts the photo off, shrinking it and
// fading the backdrop as it leaves its place; released more than 70 points
// up or down from where it started, the screen closes, otherwise the photo
// springs back. Closing hands the floating photo (tag 100) to the zoom
// that takes it back into the avatar.
//
// Made with makeViewController<DetailPhotoViewController>(viewModel).
class DetailPhotoViewController
    : public FullScreenViewController<DetailPhotoViewModel, DetailPhotoViewController>,
      public UIScrollViewDelegate {
  UI_TYPE_NAME(DetailPhotoViewController)

 public:
  static constexpr const char* closeButtonIdentifier = "detail-photo-close";

  explicit DetailPhotoViewController(std::shared_ptr<DetailPhotoViewModel> viewModel);

  const std::shared_ptr<UIScrollView>& scrollView();
  const std::shared_ptr<UIStackView>& containerView();
  const std::shared_ptr<UIImageView>& photoImageView();
  // The floating copy of the photo that follows a drag and that the
  // closing zoom takes back; in the view tree only while the photo floats.
  const std::shared_ptr<UIImageView>& panImageView() const { return panImageView_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // The drag recogniser's target.
  void actionPanImageView(UIGestureRecognizer* pan);
  // A drag in the given phase with the finger at `location` (root view).
  void panImageView(UIGestureRecognizer::State state, CGPoint location);
  // The close button: the photo floats on top, and the screen is dismissed.
  void dismissView();

  // UIScrollViewDelegate
  UIView* viewForZooming(UIScrollView& scrollView) override;
  void scrollViewDidZoom(UIScrollView& scrollView) override;

 private:
  void initPanImageView();
  // Puts the floating photo on top, centred, over a hidden scroll view.
  void liftPhoto();
  void springBack();

  std::shared_ptr<UIScrollView> scrollView_;
  std::shared_ptr<UIStackView> containerView_;
  std::shared_ptr<UIImageView> photoImageView_;
  std::shared_ptr<UIImageView> panImageView_;
  std::optional<CGPoint> startPoint_;
  std::optional<CGPoint> center_;
};
