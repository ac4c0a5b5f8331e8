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

// The constraints of one arrangement of a stack, made step by step in the
// order the stack keeps them.
class UIStackViewArrangement {
 public:
  UIStackViewArrangement(UIStackView& stack, NSLayoutConstraints& constraints)
      : stack_(stack),
        constraints_(constraints),
        along_(stack.axis() == UIStackView::Axis::horizontal ? kHorizontal : kVertical),
        across_(stack.axis() == UIStackView::Axis::horizontal ? kVertical : kHorizontal),
        canvas_(stack.isLayoutMarginsRelativeArrangement()
                    ? static_cast<const LayoutItem&>(*stack.layoutMarginsGuide())
                    : static_cast<const LayoutItem&>(stack)) {}

  // The stack is as small as its content allows unless something sizes it.
  void fitCanvas() {
    add(canvas_, along_.size, Relation::equal, nullptr, Attribute::notAnAttribute, 0,
        "UISV-canvas-fit", 1);
    add(canvas_, across_.size, Relation::equal, nullptr, Attribute::notAnAttribute, 0,
        "UISV-canvas-fit", 1);
  }

  // Holds each hidden arranged subview at the canvas's leading corner with
  // no size; gives the visible ones, in order.
  std::vector<UIView*> holdHiddenViews() {
    std::vector<UIView*> visible;
    for (const auto& view : stack_.arrangedSubviews()) {
      if (view->isHidden()) {
        add(*view, along_.lead, Relation::equal, &canvas_, along_.lead, 0, "UISV-hiding", 999);
        add(*view, along_.size, Relation::equal, nullptr, Attribute::notAnAttribute, 0,
            "UISV-hiding", 999);
        add(*view, across_.lead, Relation::equal, &canvas_, across_.lead, 0, "UISV-hiding", 999);
      } else {
        visible.push_back(view.get());
      }
    }
    return visible;
  }

  // Along the axis: a chain from the canvas's leading edge to its trailing
  // edge, with equal gaps or equal sizes as the distribution asks.
  void chainAlongAxis(const std::vector<UIView*>& visible) {
    const Distribution distribution = stack_.distribution();
    const bool spaced =
        distribution == Distribution::equalSpacing || distribution == Distribution::equalCentering;
    UILayoutGuide* firstGap = nullptr;
    for (std::size_t i = 0; i < visible.size(); ++i) {
      UIView& view = *visible[i];
      if (i == 0) {
        add(view, along_.lead, Relation::equal, &canvas_, along_.lead, 0, "UISV-canvas-connection");
      } else {
        UIView& previous = *visible[i - 1];
        const CGFloat gap = stack_.customSpacing(previous);
        add(view, along_.lead, spaced ? Relation::greaterThanOrEqual : Relation::equal, &previous,
            along_.trail, gap, "UISV-spacing");
        if (spaced) distributeGap(previous, view, firstGap);
      }
      if (i + 1 == visible.size()) {
        add(view, along_.trail, Relation::equal, &canvas_, along_.trail, 0,
            "UISV-canvas-connection");
      }
      if (i > 0 && distribution == Distribution::fillEqually) {
        add(view, along_.size, Relation::equal, visible[0], along_.size, 0, "UISV-fill-equally");
      }
    }
  }

  // Shares of the room left after the spacing, in proportion to the
  // subviews' intrinsic sizes, when the distribution asks for them.
  void shareProportionally(const std::vector<UIView*>& visible) {
    if (stack_.distribution() != Distribution::fillProportionally || visible.size() <= 1) return;
    const bool horizontal = stack_.axis() == UIStackView::Axis::horizontal;
    CGFloat total = 0, gaps = 0;
    for (std::size_t i = 0; i < visible.size(); ++i) {
      const CGSize s = visible[i]->intrinsicContentSize();
      total += std::max(0.0, horizontal ? s.width : s.height);
      if (i > 0) gaps += stack_.customSpacing(*visible[i - 1]);
    }
    if (total <= 0) return;
    for (UIView* view : visible) {
      const CGSize s = view->intrinsicContentSize();
      const CGFloat share = std::max(0.0, horizontal ? s.width : s.height) / total;
      add(*view, along_.size, Relation::equal, &canvas_, along_.size, -gaps * share,
          "UISV-fill-proportionally", 999, share);
    }
  }

  // Across the axis: the alignment.
  void alignAcrossAxis(const std::vector<UIView*>& visible) {
    Alignment alignment = stack_.alignment();
    const bool baseline =
        alignment == Alignment::firstBaseline || alignment == Alignment::lastBaseline;
    if (baseline && stack_.axis() == UIStackView::Axis::vertical) alignment = Alignment::leading;
    for (UIView* view : visible) align(*view, alignment, *visible[0]);
  }

 private:
  using Distribution = UIStackView::Distribution;
  using Alignment = UIStackView::Alignment;

  void add(const LayoutItem& a, Attribute aa, Relation r, const LayoutItem* b, Attribute ba,
           CGFloat constant, const char* identifier, UILayoutPriority priority = 1000,
           CGFloat multiplier = 1) {
    const NSLayoutAnchor first = anchorOf(a, aa);
    std::optional<NSLayoutAnchor> second;
    if (b) second = anchorOf(*b, ba);
    auto c = NSLayoutConstraint::make(first, r, second ? &*second : nullptr, multiplier, constant);
    c->setIdentifier(identifier);
    c->setPriority(priority);
    constraints_.push_back(std::move(c));
  }

  // A guide over the gap between two neighbours (edge to edge for equal
  // spacing, centre to centre for equal centering), each as large as the
  // first one.
  void distributeGap(UIView& previous, UIView& view, UILayoutGuide*& firstGap) {
    const bool equalSpacing = stack_.distribution() == Distribution::equalSpacing;
    auto guide = std::make_shared<UILayoutGuide>();
    guide->setIdentifier("UISV-distributing");
    stack_.addLayoutGuide(guide);
    const Attribute from = equalSpacing ? along_.trail : along_.center;
    const Attribute to = equalSpacing ? along_.lead : along_.center;
    add(*guide, along_.lead, Relation::equal, &previous, from, 0, "UISV-distributing-edge");
    add(*guide, along_.trail, Relation::equal, &view, to, 0, "UISV-distributing-edge");
    if (firstGap) {
      add(*guide, along_.size, Relation::equal, firstGap, along_.size, 0, "UISV-distributing",
          equalSpacing ? 1000 : 999);
    } else {
      firstGap = guide.get();
    }
  }

  void align(UIView& view, Alignment alignment, UIView& firstView) {
    switch (alignment) {
      case Alignment::fill:
        add(view, across_.lead, Relation::equal, &canvas_, across_.lead, 0, "UISV-alignment");
        add(view, across_.trail, Relation::equal, &canvas_, across_.trail, 0, "UISV-alignment");
        break;
      case Alignment::leading:
      case Alignment::top:
        add(view, across_.lead, Relation::equal, &canvas_, across_.lead, 0, "UISV-alignment");
        add(view, across_.trail, Relation::lessThanOrEqual, &canvas_, across_.trail, 0,
            "UISV-spanning-boundary");
        break;
      case Alignment::trailing:
      case Alignment::bottom:
        add(view, across_.trail, Relation::equal, &canvas_, across_.trail, 0, "UISV-alignment");
        add(view, across_.lead, Relation::greaterThanOrEqual, &canvas_, across_.lead, 0,
            "UISV-spanning-boundary");
        break;
      case Alignment::center:
        add(view, across_.center, Relation::equal, &canvas_, across_.center, 0, "UISV-alignment");
        add(view, across_.lead, Relation::greaterThanOrEqual, &canvas_, across_.lead, 0,
            "UISV-spanning-boundary");
        break;
      case Alignment::firstBaseline:
      case Alignment::lastBaseline: {
        const Attribute line = alignment == Alignment::firstBaseline ? Attribute::firstBaseline
                                                                     : Attribute::lastBaseline;
        if (&view != &firstView)
          add(view, line, Relation::equal, &firstView, line, 0, "UISV-alignment");
        add(view, across_.lead, Relation::greaterThanOrEqual, &canvas_, across_.lead, 0,
            "UISV-spanning-boundary");
        add(view, across_.trail, Relation::lessThanOrEqual, &canvas_, across_.trail, 0,
            "UISV-spanning-boundary");
        break;
      }
    }
  }

  UIStackView& stack_;
  NSLayoutConstraints& constraints_;
  const AxisAttributes along_;
  const AxisAttributes across_;
  const LayoutItem& canvas_;
};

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

namespace {

// Whether two constraints say the same: the layout engine need not hear of it.
bool sameArrangementConstraint(const NSLayoutConstraint& a, const NSLayoutConstraint& b) {
  return a.firstItem() == b.firstItem() && a.firstAttribute() == b.firstAttribute() &&
         a.relation() == b.relation() && a.secondItem() == b.secondItem() &&
         a.secondAttribute() == b.secondAttribute() && a.multiplier() == b.multiplier() &&
         a.constant() == b.constant() && a.priority() == b.priority() &&
         a.identifier() == b.identifier();
}

}  // namespace

void UIStackView::rebuildArrangement() {
  NSLayoutConstraints previous = std::move(arrangement_);
  arrangement_.clear();
  for (const auto& guide : std::vector(layoutGuides())) {
    if (guide->identifier() == "UISV-distributing") removeLayoutGuide(*guide);
  }

  UIStackViewArrangement arrangement(*this, arrangement_);
  arrangement.fitCanvas();
  const std::vector<UIView*> visible = arrangement.holdHiddenViews();
  arrangement.chainAlongAxis(visible);
  arrangement.shareProportionally(visible);
  arrangement.alignAcrossAxis(visible);

  // Constraints the new arrangement shares with the old one stay as they are; only the others
  // come and go.
  NSLayoutConstraints added;
  for (auto& constraint : arrangement_) {
    const auto same = std::find_if(previous.begin(), previous.end(), [&](const auto& old) {
      return old && old->isActive() && sameArrangementConstraint(*old, *constraint);
    });
    if (same == previous.end()) {
      added.push_back(constraint);
    } else {
      constraint = std::move(*same);
    }
  }
  std::erase(previous, nullptr);
  NSLayoutConstraint::deactivate(previous);
  NSLayoutConstraint::activate(added);
}
