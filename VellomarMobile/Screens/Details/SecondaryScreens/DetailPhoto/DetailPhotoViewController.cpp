/*
 * Shows a photo full screen and lets a drag carry a floating copy of it over a fading backdrop.
 * The fixed photo sits in a scroll view that is hidden while the copy floats, so the two are not
 * seen together. Loading the view makes the copy and each appearance records the rest centre; the
 * drag phases then lift the copy, move it, and either dismiss the screen or spring it back.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPhoto/DetailPhotoViewController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Platform/UI/UIPanGestureRecognizer.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentScrollView.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/PopAnimator.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

// With start (100, 400), finger (130, 300) and rest centre (195, 420), the heights give 300 / 400
// = 0.75 and the centre becomes (225, 320). Sideways movement shifts the centre but leaves the
// scale alone.
DetailPhotoDrag DetailPhotoDrag::at(CGPoint start, CGPoint location, CGPoint restCenter) {
  const CGFloat dy = std::abs(start.y - location.y);
  const CGFloat dx = std::abs(start.x - location.x);
  const CGFloat low = std::min(start.y, location.y);
  const CGFloat high = std::max(start.y, location.y);
  // Two heights of zero count as no change, which avoids dividing by zero. A finger moved from 400
  // to 100 gives 0.25, which the next line raises to 0.6.
  const CGFloat ratio = high > 0 ? low / high : 1;
  return {std::max(ratio, minimumScale),
          {location.x > start.x ? restCenter.x + dx : restCenter.x - dx,
           location.y > start.y ? restCenter.y + dy : restCenter.y - dy}};
}

bool DetailPhotoDrag::closes(CGPoint start, CGPoint location) {
  // Strictly greater: a release exactly 70 points away springs back, 71 closes. Sideways distance
  // does not count.
  return std::abs(location.y - start.y) > closingDistance;
}

// Made here, so that the full-screen base is instantiated once.
DetailPhotoViewController::DetailPhotoViewController(
    std::shared_ptr<DetailPhotoViewModel> viewModel)
    : FullScreenViewController(std::move(viewModel)) {}

const std::shared_ptr<UIScrollView>& DetailPhotoViewController::scrollView() {
  if (!scrollView_) {
    scrollView_ = std::make_shared<UIScrollView>();
    // shared_from_this needs a shared_ptr that already owns the controller, so this getter cannot
    // be called from the constructor.
    auto self = std::static_pointer_cast<DetailPhotoViewController>(shared_from_this());
    scrollView_->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self));
    scrollView_->setMinimumZoomScale(1);
    scrollView_->setMaximumZoomScale(1);
    scrollView_->setShowsVerticalScrollIndicator(false);
    scrollView_->setShowsHorizontalScrollIndicator(false);
    // Keeps the system from adding safe-area insets, which would shift the content.
    scrollView_->setContentInsetAdjustmentBehavior(
        UIScrollView::ContentInsetAdjustmentBehavior::never);
    auto pan = std::make_shared<UIPanGestureRecognizer>();
    pan->addTarget(self, &DetailPhotoViewController::actionPanImageView);
    scrollView_->addGestureRecognizer(pan);
  }
  return scrollView_;
}

const std::shared_ptr<UIStackView>& DetailPhotoViewController::containerView() {
  if (!containerView_) {
    // The bar comes first so that it stands above the photo; building the stack also creates the
    // photo view through its getter.
    containerView_ = fluent(std::make_shared<UIStackView>(std::vector<std::shared_ptr<UIView>>{
                                mainTitleBarView(), photoImageView()}))
                         .withAxis(NSLayoutConstraint::Axis::vertical)
                         .withSpacing(0);
  }
  return containerView_;
}

const std::shared_ptr<UIImageView>& DetailPhotoViewController::photoImageView() {
  if (!photoImageView_) {
    photoImageView_ = fluent(std::make_shared<UIImageView>(viewModel->image))
                          .withContentMode(UIView::ContentMode::scaleAspectFit);
    photoImageView_->setAccessibilityIdentifier("detail-photo-image");
  }
  return photoImageView_;
}

void DetailPhotoViewController::viewDidLoad() {
  FullScreenViewController::viewDidLoad();
  const auto& root = view();
  // Each subview is added before its constraints are activated, since constraints need a common
  // ancestor.
  addConstrainedSubviews(*root, {scrollView()});
  NSLayoutConstraint::activate(fill(*scrollView(), *root, ViewPinning::allEdges()));
  addConstrainedSubviews(*scrollView(), {containerView()});
  NSLayoutConstraint::activate(fill(*containerView(), *root, ViewPinning::verticalEdges()));
  initPanImageView();
}

void DetailPhotoViewController::initPanImageView() {
  const auto& image = viewModel->image;
  const CGFloat width = view()->bounds().size.width;
  const CGSize size = image ? image->size() : CGSize{};
  // Scales the height to the view's width: an 800 by 600 image in a 400 point wide view becomes
  // 400 by 300. A missing or zero-width image gets height 0.
  const CGFloat height = size.width > 0 ? size.height * width / size.width : 0;
  panImageView_ = std::make_shared<UIImageView>(image);
  panImageView_->setTag(PopAnimator::photoTag);
  panImageView_->setFrame({{0, 0}, {width, height}});
  panImageView_->setContentMode(UIView::ContentMode::scaleAspectFit);
  panImageView_->setClipsToBounds(true);
}

void DetailPhotoViewController::viewWillAppear(bool animated) {
  FullScreenViewController::viewWillAppear(animated);
  // Taken again at each appearance; until then the drag code falls back on the view's current
  // centre.
  center_ = view()->center();
}

void DetailPhotoViewController::actionPanImageView(UIGestureRecognizer* pan) {
  if (pan) panImageView(pan->state(), pan->location(view().get()));
}

void DetailPhotoViewController::liftPhoto() {
  const auto& root = view();
  panImageView_->setCenter(root->center());
  root->addSubview(panImageView_);
  scrollView()->setHidden(true);
}

void DetailPhotoViewController::panImageView(UIGestureRecognizer::State state, CGPoint location) {
  // The floating copy exists only once the view has loaded.
  if (!panImageView_) return;
  using State = UIGestureRecognizer::State;
  switch (state) {
    case State::began:
      startPoint_ = location;
      if (scrollView()->zoomScale() != 1) scrollView()->setZoomScale(1);
      liftPhoto();
      break;
    case State::changed: {
      // A move without a recorded start has nothing to be measured from.
      if (!startPoint_) return;
      // Measured from the start of the drag and not from the previous event, so repeated moves do
      // not add up errors.
      const auto drag =
          DetailPhotoDrag::at(*startPoint_, location, center_.value_or(view()->center()));
      panImageView_->setTransform(CGAffineTransform::makeScale(drag.scale, drag.scale));
      panImageView_->setCenter(drag.center);
      backgroundView()->setAlpha(drag.scale);
      break;
    }
    case State::ended:
      if (startPoint_ && DetailPhotoDrag::closes(*startPoint_, location)) {
        // The copy stays in the view tree here, because the closing zoom picks it up from there.
        backgroundView()->setAlpha(0);
        // Fill crops where fit would leave bands as the frame changes shape; the clipping set in
        // initPanImageView cuts off the overflow.
        panImageView_->setContentMode(UIView::ContentMode::scaleAspectFill);
        dismiss(true);
      } else {
        springBack();
      }
      break;
    case State::cancelled:
    case State::failed:
      // A drag that did not end as a release leaves the photo at rest.
      springBack();
      break;
    case State::possible:
      break;
  }
}

void DetailPhotoViewController::springBack() {
  // Without a superview the photo was never lifted, so there is nothing to bring back.
  if (!panImageView_->superview()) return;
  // The completion runs about half a second later, so it holds the controller weakly and does
  // nothing if the screen has gone by then.
  std::weak_ptr<DetailPhotoViewController> weak =
      std::static_pointer_cast<DetailPhotoViewController>(shared_from_this());
  const CGPoint rest = center_.value_or(view()->center());
  backgroundView()->setAlpha(1);
  UIView::animate(
      0.5,
      [this, rest] {
        panImageView_->setTransform(CGAffineTransform::makeScale(1, 1));
        panImageView_->setCenter(rest);
      },
      [weak](bool) {
        auto self = weak.lock();
        if (!self) return;
        // The fixed photo is shown before the copy is removed, so no empty frame comes between
        // them.
        self->scrollView()->setHidden(false);
        self->panImageView_->removeFromSuperview();
      });
}

void DetailPhotoViewController::dismissView() {
  // A copy that is already floating keeps its current place and is dismissed from there.
  if (panImageView_ && !panImageView_->superview()) {
    liftPhoto();
    backgroundView()->setAlpha(0);
  }
  dismiss(true);
}

UIView* DetailPhotoViewController::viewForZooming(UIScrollView&) {
  return photoImageView().get();
}

void DetailPhotoViewController::scrollViewDidZoom(UIScrollView& scrollView) {
  // The bar is visible only at scale exactly 1.
  mainTitleBarView()->setHidden(scrollView.zoomScale() != 1);
}

std::shared_ptr<UIViewController> ScreenOpener<DetailPhotoViewController>::open(
    const std::shared_ptr<DetailPhotoViewModel>& viewModel) {
  return makeViewController<DetailPhotoViewController>(viewModel);
}
