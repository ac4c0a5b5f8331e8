/*
 * Appends one word per touch callback to a public list, in order of arrival, so a test can compare
 * whole sequences; a callback carrying several touches still adds one entry.
 */
#pragma once

#include <string>
#include <vector>

#include "Platform/UI/UIView.h"

// A view that logs the touch phases it receives.
class TouchLog : public UIView {
 public:
  using UIView::UIView;
  void touchesBegan(const UITouchSet&, const UIEvent&) override { phases.push_back("began"); }
  void touchesMoved(const UITouchSet&, const UIEvent&) override { phases.push_back("moved"); }
  void touchesEnded(const UITouchSet&, const UIEvent&) override { phases.push_back("ended"); }
  void touchesCancelled(const UITouchSet&, const UIEvent&) override {
    phases.push_back("cancelled");
  }
  std::vector<std::string> phases;
};
