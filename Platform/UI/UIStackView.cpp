#include "Platform/UI/UIStackView.h"

#include <algorithm>

namespace {

using Attribute = NSLayoutAttribute;
using Relation = NSLayoutRelation;

NSLayoutAnchor anchorOf(const LayoutItem& item, Attribute attribute) {
  return NSLayoutXAxisAnchor(item.layoutHandle(), attribute);
}

// The attributes along one axis: leading edge, trailing edge, size, centre.
struct AxisAttributes {
  Attribute lead, trail, size, center;
};

constexpr AxisAttributes kHorizontal{Attribute::leading, Attribute::trailing, Attribute::width,
                                     Attribute::centerX};
constexpr AxisAttributes kVertical{Attribute::top, Attribute::bottom, Attribute::height,
                                   Attribute::centerY};

}  // namespace

UIStackView::UIStackView() = default;

UIStackView::UIStackView(std::vector<std::shared_ptr<UIView>> arrangedSubviews) {
  for (const auto& view : arrangedSubviews) addArrangedSubview(view);
}

UIStackView::~UIStackView() = default;

void UIStackView::addArrangedSubview(const std::shared_ptr<UIView>& view) {
  insertArrangedSubview(view, arranged_.size());
}

void UIStackView::insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
  if (!view || view.get() == this) return;
  std::erase(arranged_, view);
  index = std::min(index, arranged_.size());
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  if (view->superview() != this) addSubview(view);
  arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(index), view);
  arrangementChanged();
}

void UIStackView::removeArrangedSubview(const UIView& view) {
  const auto count = std::erase_if(arranged_, [&](const auto& v) { return v.get() == &view; });
  if (count == 0) return;
  customSpacing_.erase(&view);
  arrangementChanged();
}

void UIStackView::willRemoveSubview(UIView* subview) {
  UIView::willRemoveSubview(subview);
  if (subview) removeArrangedSubview(*subview);
}

bool UIStackView::isArranged(const UIView& view) const {
  return std::any_of(arranged_.begin(), arranged_.end(),
                     [&](const auto& v) { return v.get() == &view; });
}

void UIStackView::didChangeHiddenOfSubview(UIView& subview) {
  if (isArranged(subview)) arrangementChanged();
}

void UIStackView::didInvalidateIntrinsicContentSizeOfSubview(UIView& subview) {
  // Proportional shares follow the subviews' intrinsic sizes.
  if (distribution_ == Distribution::fillProportionally && isArranged(subview))
    arrangementChanged();
}

void UIStackView::setAxis(Axis axis) {
  axis_ = axis;
  arrangementChanged();
}

void UIStackView::setDistribution(Distribution distribution) {
  distribution_ = distribution;
  arrangementChanged();
}

void UIStackView::setAlignment(Alignment alignment) {
  alignment_ = alignment;
  arrangementChanged();
}

void UIStackView::setSpacing(CGFloat spacing) {
  spacing_ = spacing;
  arrangementChanged();
}

void UIStackView::setCustomSpacing(CGFloat spacing, const UIView& afterView) {
  customSpacing_[&afterView] = spacing;
  arrangementChanged();
}

CGFloat UIStackView::customSpacing(const UIView& afterView) const {
  const auto it = customSpacing_.find(&afterView);
  return it == customSpacing_.end() ? spacing_ : it->second;
}

void UIStackView::setLayoutMarginsRelativeArrangement(bool relative) {
  marginsRelative_ = relative;
  arrangementChanged();
}

void UIStackView::arrangementChanged() {
  setNeedsUpdateConstraints();
}

void UIStackView::updateConstraints() {
  UIView::updateConstraints();
  rebuildArrangement();
}

void UIStackView::rebuildArrangement() {
  NSLayoutConstraint::deactivate(arrangement_);
  arrangement_.clear();
  for (const auto& guide : std::vector(layoutGuides())) {
    if (guide->identifier() == "UISV-distributing") removeLayoutGuide(*guide);
  }

  const AxisAttributes along = axis_ == Axis::horizontal ? kHorizontal : kVertical;
  const AxisAttributes across = axis_ == Axis::horizontal ? kVertical : kHorizontal;
  const LayoutItem& canvas = marginsRelative_
                                 ? static_cast<const LayoutItem&>(*layoutMarginsGuide())
                                 : static_cast<const LayoutItem&>(*this);
  auto add = [this](const LayoutItem& a, Attribute aa, Relation r, const LayoutItem* b,
                    Attribute ba, CGFloat constant, const char* identifier,
                    UILayoutPriority priority = 1000, CGFloat multiplier = 1) {
    const NSLayoutAnchor first = anchorOf(a, aa);
    std::optional<NSLayoutAnchor> second;
    if (b) second = anchorOf(*b, ba);
    auto c = NSLayoutConstraint::make(first, r, second ? &*second : nullptr, multiplier, constant);
    c->setIdentifier(identifier);
    c->setPriority(priority);
    arrangement_.push_back(std::move(c));
  };

  // The stack is as small as its content allows unless something sizes it.
  add(canvas, along.size, Relation::equal, nullptr, Attribute::notAnAttribute, 0, "UISV-canvas-fit",
      1);
  add(canvas, across.size, Relation::equal, nullptr, Attribute::notAnAttribute, 0,
      "UISV-canvas-fit", 1);

  std::vector<UIView*> visible;
  for (const auto& view : arranged_) {
    if (view->isHidden()) {
      add(*view, along.lead, Relation::equal, &canvas, along.lead, 0, "UISV-hiding", 999);
      add(*view, along.size, Relation::equal, nullptr, Attribute::notAnAttribute, 0, "UISV-hiding",
          999);
      add(*view, across.lead, Relation::equal, &canvas, across.lead, 0, "UISV-hiding", 999);
    } else {
      visible.push_back(view.get());
    }
  }

  // Along the axis: a chain from the canvas's leading edge to its trailing edge.
  const bool spaced =
      distribution_ == Distribution::equalSpacing || distribution_ == Distribution::equalCentering;
  UILayoutGuide* firstGap = nullptr;
  for (std::size_t i = 0; i < visible.size(); ++i) {
    UIView& view = *visible[i];
    if (i == 0) {
      add(view, along.lead, Relation::equal, &canvas, along.lead, 0, "UISV-canvas-connection");
    } else {
      UIView& previous = *visible[i - 1];
      const CGFloat gap = customSpacing(previous);
      add(view, along.lead, spaced ? Relation::greaterThanOrEqual : Relation::equal, &previous,
          along.trail, gap, "UISV-spacing");
      if (spaced) {
        auto guide = std::make_shared<UILayoutGuide>();
        guide->setIdentifier("UISV-distributing");
        addLayoutGuide(guide);
        const Attribute from =
            distribution_ == Distribution::equalSpacing ? along.trail : along.center;
        const Attribute to =
            distribution_ == Distribution::equalSpacing ? along.lead : along.center;
        add(*guide, along.lead, Relation::equal, &previous, from, 0, "UISV-distributing-edge");
        add(*guide, along.trail, Relation::equal, &view, to, 0, "UISV-distributing-edge");
        if (firstGap) {
          add(*guide, along.size, Relation::equal, firstGap, along.size, 0, "UISV-distributing",
              distribution_ == Distribution::equalSpacing ? 1000 : 999);
        } else {
          firstGap = guide.get();
        }
      }
    }
    if (i + 1 == visible.size()) {
      add(view, along.trail, Relation::equal, &canvas, along.trail, 0, "UISV-canvas-connection");
    }
    if (i > 0 && distribution_ == Distribution::fillEqually) {
      add(view, along.size, Relation::equal, visible[0], along.size, 0, "UISV-fill-equally");
    }
  }
  if (distribution_ == Distribution::fillProportionally && visible.size() > 1) {
    // Shares of the room left after the spacing, in proportion to the
    // subviews' intrinsic sizes.
    CGFloat total = 0, gaps = 0;
    for (std::size_t i = 0; i < visible.size(); ++i) {
      const CGSize s = visible[i]->intrinsicContentSize();
      total += std::max(0.0, axis_ == Axis::horizontal ? s.width : s.height);
      if (i > 0) gaps += customSpacing(*visible[i - 1]);
    }
    if (total > 0) {
      for (UIView* view : visible) {
        const CGSize s = view->intrinsicContentSize();
        const CGFloat share = std::max(0.0, axis_ == Axis::horizontal ? s.width : s.height) / total;
        add(*view, along.size, Relation::equal, &canvas, along.size, -gaps * share,
            "UISV-fill-proportionally", 999, share);
      }
    }
  }

  // Across the axis: the alignment.
  Alignment alignment = alignment_;
  const bool baseline =
      alignment == Alignment::firstBaseline || alignment == Alignment::lastBaseline;
  if (baseline && axis_ == Axis::vertical) alignment = Alignment::leading;
  for (UIView* view : visible) {
    switch (alignment) {
      case Alignment::fill:
        add(*view, across.lead, Relation::equal, &canvas, across.lead, 0, "UISV-alignment");
        add(*view, across.trail, Relation::equal, &canvas, across.trail, 0, "UISV-alignment");
        break;
      case Alignment::leading:
      case Alignment::top:
        add(*view, across.lead, Relation::equal, &canvas, across.lead, 0, "UISV-alignment");
        add(*view, across.trail, Relation::lessThanOrEqual, &canvas, across.trail, 0,
            "UISV-spanning-boundary");
        break;
      case Alignment::trailing:
      case Alignment::bottom:
        add(*view, across.trail, Relation::equal, &canvas, across.trail, 0, "UISV-alignment");
        add(*view, across.lead, Relation::greaterThanOrEqual, &canvas, across.lead, 0,
            "UISV-spanning-boundary");
        break;
      case Alignment::center:
        add(*view, across.center, Relation::equal, &canvas, across.center, 0, "UISV-alignment");
        add(*view, across.lead, Relation::greaterThanOrEqual, &canvas, across.lead, 0,
            "UISV-spanning-boundary");
        break;
      case Alignment::firstBaseline:
      case Alignment::lastBaseline: {
        const Attribute line = alignment == Alignment::firstBaseline ? Attribute::firstBaseline
                                                                     : Attribute::lastBaseline;
        if (view != visible[0])
          add(*view, line, Relation::equal, visible[0], line, 0, "UISV-alignment");
        add(*view, across.lead, Relation::greaterThanOrEqual, &canvas, across.lead, 0,
            "UISV-spanning-boundary");
        add(*view, across.trail, Relation::lessThanOrEqual, &canvas, across.trail, 0,
            "UISV-spanning-boundary");
        break;
      }
    }
  }
  NSLayoutConstraint::activate(arrangement_);
}
