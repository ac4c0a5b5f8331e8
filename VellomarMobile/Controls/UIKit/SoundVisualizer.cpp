/*
 * Builds a row of equally wide bars inside an inset container and drives them through their height
 * constraints alone. The constructor fixes every other edge once; updateVisualizer then changes
 * only the constants of heightConstraints_, whose order matches bars_. Bar heights are scaled to
 * the container's laid-out height, so a layout pass must come before the first levels for them to
 * show.
 */
#include "VellomarMobile/Controls/UIKit/SoundVisualizer.h"

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

namespace {

constexpr CGFloat soundVisualizerInitialBarHeight = 10;
constexpr CGFloat soundVisualizerMaxBarFraction = 0.7;

}  // namespace

SoundVisualizer::SoundVisualizer(const CGRect& frame) : UIView(frame) {
  for (auto& bar : bars_) {
    bar = std::make_shared<UIView>();
    bar->setBackgroundColor(Colors::brandPrimary());
  }
  setBackgroundColor(Colors::brandMuted());
  addConstrainedSubviews(*container_,
                         std::vector<std::shared_ptr<UIView>>(bars_.begin(), bars_.end()));
  addConstrainedSubviews(*this, {container_});
  Constraints constraints{
      container_->leadingAnchor().constraintEqualTo(leadingAnchor(), Sizes::spacingS),
      container_->topAnchor().constraintEqualTo(topAnchor(), Sizes::spacingXS),
      container_->trailingAnchor().constraintEqualTo(trailingAnchor(), -Sizes::spacingS),
      container_->bottomAnchor().constraintEqualTo(bottomAnchor(), -Sizes::spacingXS),
  };
  // Equal widths and the edge-to-edge chain below together fix each bar's width: the container's
  // width less seven gaps of spacingXXS, divided by eight.
  for (std::size_t i = 1; i < numberOfBars; ++i) {
    constraints.push_back(bars_[i]->widthAnchor().constraintEqualTo(bars_[0]->widthAnchor()));
  }
  constraints.push_back(bars_[0]->leadingAnchor().constraintEqualTo(container_->leadingAnchor()));
  for (std::size_t i = 1; i < numberOfBars; ++i) {
    constraints.push_back(bars_[i]->leadingAnchor().constraintEqualTo(
        bars_[i - 1]->trailingAnchor(), Sizes::spacingXXS));
  }
  constraints.push_back(
      bars_[numberOfBars - 1]->trailingAnchor().constraintEqualTo(container_->trailingAnchor()));
  // Bars are tied at the bottom only, so a growing height moves the top edge upwards.
  for (const auto& bar : bars_) {
    constraints.push_back(bar->bottomAnchor().constraintEqualTo(container_->bottomAnchor()));
  }
  NSLayoutConstraint::activate(constraints);
  // Kept apart from the other constraints so that updateVisualizer can reach them; index i here
  // must stay the constraint of bars_[i].
  for (const auto& bar : bars_) {
    heightConstraints_.push_back(
        bar->heightAnchor().constraintEqualToConstant(soundVisualizerInitialBarHeight));
  }
  NSLayoutConstraint::activate(heightConstraints_);
}

void SoundVisualizer::updateVisualizer(const std::vector<float>& levels) {
  if (levels.size() != heightConstraints_.size()) return;
  // In a container 40 high the limit is 28, so a level of 0.5 gives a bar of 14. Before the first
  // layout the height is 0 and every bar collapses.
  const CGFloat maxHeight = soundVisualizerMaxBarFraction * container_->bounds().size.height;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    heightConstraints_[i]->setConstant(static_cast<double>(levels[i]) * maxHeight);
  }
}

void SoundVisualizer::layoutSubviews() {
  UIView::layoutSubviews();
  if (size_.width != 0 || size_.height != 0) return;
  size_ = bounds().size;
  // A pass without a size leaves size_ at zero, so the next pass tries again. Once a size is
  // stored the radius is set from it, 20 for a height of 40, and later passes return early.
  if (size_.width == 0 && size_.height == 0) return;
  layer().setCornerRadius(size_.height / 2);
}
