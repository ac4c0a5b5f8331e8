#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIView.h"

// The level meter of dictation: a pill-shaped panel holding eight bars on a
// common baseline whose heights follow the latest eight sound levels (0 is
// silence, 1 the loudest). Levels are used as they come: a list of any
// other length is ignored, and new heights show at the next layout pass.
class SoundVisualizer : public UIView {
  UI_TYPE_NAME(SoundVisualizer)

 public:
  static constexpr std::size_t numberOfBars = 8;

  explicit SoundVisualizer(const CGRect& frame = CGRect{});

  // Sets each bar to its level times 0.7 of the container's height as last
  // laid out.
  virtual void updateVisualizer(const std::vector<float>& levels);

  void layoutSubviews() override;

  const std::array<std::shared_ptr<UIView>, numberOfBars>& bars() const { return bars_; }
  const std::shared_ptr<UIView>& container() const { return container_; }
  const std::vector<std::shared_ptr<NSLayoutConstraint>>& heightConstraints() const {
    return heightConstraints_;
  }

 private:
  std::array<std::shared_ptr<UIView>, numberOfBars> bars_;
  std::shared_ptr<UIView> container_ = std::make_shared<UIView>();
  std::vector<std::shared_ptr<NSLayoutConstraint>> heightConstraints_;
  CGSize size_{};
};
