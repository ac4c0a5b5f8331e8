#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"

// Whether a record's status counts as active.
enum class StatusViewType { active, inactive };

// The rounded badge of a record's status, in capital letters: 24 points
// high, as wide as its text plus 12 points on each side, with semicircular
// ends. Active statuses are green on pale green, inactive ones the primary
// text on the secondary background. A freshly made pill shows no text and
// no background until its status or type is set; the colour set last
// (statusColor or the type's) colours the text.
class DetailStatusBarView : public UIButton {
  UI_TYPE_NAME(DetailStatusBarView)

 public:
  explicit DetailStatusBarView(const CGRect& frame = {});

  // Shown upper-cased for the current locale; none clears the text.
  const std::optional<std::string>& status() const { return status_; }
  void setStatus(std::optional<std::string> status);
  const UIColor& statusColor() const { return statusColor_; }
  void setStatusColor(const UIColor& color);
  StatusViewType statusViewType() const { return statusViewType_; }
  void setStatusViewType(StatusViewType type);

  const std::shared_ptr<UILabel>& statusLabel() const { return statusLabel_; }

  CGSize intrinsicContentSize() const override { return {noIntrinsicMetric, noIntrinsicMetric}; }
  void layoutSubviews() override;

 private:
  std::optional<std::string> status_;
  UIColor statusColor_;
  StatusViewType statusViewType_ = StatusViewType::active;
  std::shared_ptr<UILabel> statusLabel_;
};
