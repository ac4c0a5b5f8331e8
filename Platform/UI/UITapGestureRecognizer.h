#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "Platform/UI/UIGestureRecognizer.h"

// Recognises taps: the required number of fingers put down and lifted
// without moving, the required number of times in quick succession.
class UITapGestureRecognizer : public UIGestureRecognizer {
 public:
  // Most movement of a finger that still counts as a tap, in points.
  static constexpr CGFloat allowableMovement = 10;
  // Longest pause between the taps of a multiple tap, in seconds.
  static constexpr double maximumTapInterval = 0.35;

  UITapGestureRecognizer();

  int numberOfTapsRequired() const { return tapsRequired_; }
  void setNumberOfTapsRequired(int taps) { tapsRequired_ = std::max(1, taps); }
  int numberOfTouchesRequired() const { return touchesRequired_; }
  void setNumberOfTouchesRequired(int touches) { touchesRequired_ = std::max(1, touches); }

  std::string_view typeName() const override { return "UITapGestureRecognizer"; }

 protected:
  void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
  void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
  void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
  void reset() override;

 private:
  int tapsRequired_ = 1;
  int touchesRequired_ = 1;
  int taps_ = 0;
  std::size_t fingersDown_ = 0;
  std::size_t mostFingers_ = 0;
  double lastTapEnd_ = 0;
  CGPoint firstTapLocation_;
  // Where each finger of the current tap went down.
  std::vector<std::pair<const UITouch*, CGPoint>> starts_;
  // Tells the failure timer of an earlier wait from the current one.
  unsigned wait_ = 0;
};
