#pragma once

#include <optional>

#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/IndexPath.h"
#include "Platform/UI/UIResponder.h"

// What a list (table or collection view) does for the tap tracker: finds the
// item under a point, asks whether it may highlight, shows the highlight on
// its cell and tells its delegate, and selects the item a tap ended on.
class ListTapClient {
 public:
  // The item at `point`, in the list's own coordinates.
  virtual std::optional<IndexPath> tapItemAt(CGPoint point) = 0;
  virtual bool tapShouldHighlight(const IndexPath& indexPath) = 0;
  virtual void tapSetHighlighted(const IndexPath& indexPath, bool highlighted) = 0;
  virtual void tapSelect(const IndexPath& indexPath) = 0;

 protected:
  ~ListTapClient() = default;
};

// A tap on a list's item: the item highlights while the finger is down and is
// selected when it lifts; a finger that moves further than a little stops
// being a tap (the highlight goes and the list scrolls instead).
class ListTapTracker {
 public:
  // How far a finger may move before a touch on an item stops being a tap.
  static constexpr CGFloat slop = 10;

  // A finger went down on `list`: tracks the item under it, if any.
  void began(ListTapClient& client, const UIView& list, const UITouchSet& touches);
  // The finger moved; true while the touch is still a tap (nothing scrolls).
  bool moved(ListTapClient& client, const UITouchSet& touches);
  // The finger lifted: a tracked item is unhighlighted and selected.
  void ended(ListTapClient& client);
  // The tap is over without selecting anything.
  void cancel(ListTapClient& client);

 private:
  std::optional<IndexPath> tracked_;
  CGPoint start_;
};
