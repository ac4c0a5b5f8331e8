#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Platform/UI/UIView.h"

// Lays its arranged subviews out in a row or column with constraints of its
// own: along the axis by the distribution and spacing (a negative spacing
// overlaps neighbours), across it by the alignment. Hidden arranged subviews
// take no room. With a margins-relative arrangement the subviews stay inside
// the layout margins. The stack sizes itself to its subviews unless other
// constraints size it.
class UIStackView : public UIView {
  UI_TYPE_NAME(UIStackView)

 public:
  enum class Distribution { fill, fillEqually, fillProportionally, equalSpacing, equalCentering };
  enum class Alignment {
    fill,
    leading,
    top,
    firstBaseline,
    center,
    trailing,
    bottom,
    lastBaseline
  };
  using Axis = NSLayoutConstraint::Axis;

  UIStackView();
  explicit UIStackView(std::vector<std::shared_ptr<UIView>> arrangedSubviews);
  ~UIStackView() override;

  const std::vector<std::shared_ptr<UIView>>& arrangedSubviews() const { return arranged_; }
  // Appends the view (adding it as a subview when it is not one).
  void addArrangedSubview(const std::shared_ptr<UIView>& view);
  void insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index);
  // Stops arranging the view; it stays a subview.
  void removeArrangedSubview(const UIView& view);

  Axis axis() const { return axis_; }
  void setAxis(Axis axis);
  Distribution distribution() const { return distribution_; }
  void setDistribution(Distribution distribution);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment);
  CGFloat spacing() const { return spacing_; }
  void setSpacing(CGFloat spacing);
  // The spacing after one arranged subview, instead of `spacing`.
  void setCustomSpacing(CGFloat spacing, const UIView& afterView);
  CGFloat customSpacing(const UIView& afterView) const;
  bool isLayoutMarginsRelativeArrangement() const { return marginsRelative_; }
  void setLayoutMarginsRelativeArrangement(bool relative);

  // The constraints the stack made for its current arrangement.
  const NSLayoutConstraints& arrangementConstraints() const { return arrangement_; }

  void updateConstraints() override;
  void willRemoveSubview(UIView* subview) override;

 protected:
  void didChangeHiddenOfSubview(UIView& subview) override;
  void didInvalidateIntrinsicContentSizeOfSubview(UIView& subview) override;

 private:
  bool isArranged(const UIView& view) const;
  void arrangementChanged();
  void rebuildArrangement();

  std::vector<std::shared_ptr<UIView>> arranged_;
  std::map<const UIView*, CGFloat> customSpacing_;
  Axis axis_ = Axis::horizontal;
  Distribution distribution_ = Distribution::fill;
  Alignment alignment_ = Alignment::fill;
  CGFloat spacing_ = 0;
  bool marginsRelative_ = false;
  NSLayoutConstraints arrangement_;
};
