#pragma once

#include <memory>

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Reactive/Published.h"
#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIView.h"

// The keyboard's will-show and will-hide notifications as one published
// value: whether it is becoming visible, how it moves and where it ends.
class KeyboardObserver : public ObservableObject {
 public:
  struct Info {
    bool visible = false;
    UIView::AnimationCurve curve = UIView::AnimationCurve::linear;
    double duration = 0;
    CGRect endFrame;

    bool operator==(const Info&) const = default;
  };

  // Starts with a hidden keyboard; listens on the default centre from now on
  // until the observer goes. The value changes on the main thread only, at
  // once for a notification posted there, on the main queue for one posted
  // on another thread.
  KeyboardObserver();

  Published<Info> keyboardInfo{this, Info{}};

 private:
  // A keyboard notification always carries the three entries; one without
  // them stops the program.
  void handle(const Notification& notification, bool visible);

  std::unique_ptr<NotificationObservation> showObservation_;
  std::unique_ptr<NotificationObservation> hideObservation_;
};
