#include "Platform/UI/Layout/LayoutEngine.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_set>

#include "Platform/Layout/Solver.h"
#include "Platform/UI/UILayoutGuide.h"
#include "Platform/UI/UIView.h"
#include "Platform/UI/UIWindow.h"

namespace cw = cassowary;

namespace {

using Attribute = NSLayoutAttribute;

// The root's own size gives way only to required constraints, so a root view
// whose constraints ask for another size lays its subviews out for that size.
const double kRootSizeStrength = cw::strength::create(999.9, 0, 0);

double strengthFor(UILayoutPriority priority) {
  return priority.rawValue >= 1000 ? cw::strength::required
                                   : cw::strength::fromLayoutPriority(priority.rawValue);
}

CGFloat cleaned(double value) {
  return std::round(value * 1e6) / 1e6;
}

bool isEdgeOrCenter(Attribute a) {
  return a != Attribute::width && a != Attribute::height && a != Attribute::firstBaseline &&
         a != Attribute::lastBaseline && a != Attribute::notAnAttribute;
}

bool isBaseline(Attribute a) {
  return a == Attribute::firstBaseline || a == Attribute::lastBaseline;
}

// The frame a view would have without its transform.
CGRect untransformedFrame(const UIView& view) {
  const CGSize size = view.bounds().size;
  return {view.center().x - size.width / 2, view.center().y - size.height / 2, size.width,
          size.height};
}

}  // namespace

UIEdgeInsets insetsOutside(const CGRect& rect, const CGRect& safe, const CGRect& screen) {
  // The length of [from, to] within [lowest, highest], never negative.
  auto overlap = [](CGFloat from, CGFloat to, CGFloat lowest, CGFloat highest) {
    return std::max(0.0, std::min(to, highest) - std::max(from, lowest));
  };
  return {overlap(rect.minY(), rect.maxY(), screen.minY(), safe.minY()),
          overlap(rect.minX(), rect.maxX(), screen.minX(), safe.minX()),
          overlap(rect.minY(), rect.maxY(), safe.maxY(), screen.maxY()),
          overlap(rect.minX(), rect.maxX(), safe.maxX(), screen.maxX())};
}

struct LayoutEngine::Impl {
  struct Vars {
    cw::Variable left, top, width, height;
  };

  struct ItemRecord {
    std::shared_ptr<LayoutItem::Handle> handle;
    Vars vars;
    std::vector<cw::Constraint> own;
    CGFloat widthHint = 0;
    UIEdgeInsets insets;
    bool parked = false;
  };

  struct ConstraintRecord {
    std::shared_ptr<NSLayoutConstraint> constraint;
    std::uint64_t order = 0;  // activation order: later constraints give way first
    std::optional<cw::Constraint> added;
    bool reported = false;
    // While its subtree is out of the tree: the constant and priority it had
    // when it left (changes made meanwhile reach no engine).
    bool parked = false;
    CGFloat parkedConstant = 0;
    float parkedPriority = 0;
  };

  UIView& root;
  // Where the root lay in the window when last told.
  std::optional<CGRect> placedAt;
  bool fitting = false;
  CGSize target;
  UILayoutPriority horizontalFitting, verticalFitting;

  cw::Solver solver;
  std::unordered_map<const LayoutItem::Handle*, ItemRecord> items;
  std::unordered_set<const LayoutItem::Handle*> dirtyItems;
  // The items whose own constraints follow the solution (safe-area and margin guides, text
  // whose height follows its width): the only ones a solve looks at again.
  std::unordered_set<const LayoutItem::Handle*> dependents;
  std::unordered_map<const NSLayoutConstraint*, ConstraintRecord> constraints;
  // Constraints to add at the next solve, in activation order.
  std::map<std::uint64_t, const NSLayoutConstraint*> pending;
  std::uint64_t nextOrder = 0;
  int baselineConstraints = 0;
  // What removed subtrees left in the solver, until they come back (a table's
  // cells go to the reuse queue and come straight back for other rows) or
  // the next solve drops it.
  std::vector<std::shared_ptr<LayoutItem::Handle>> parkedItems;
  std::vector<std::shared_ptr<NSLayoutConstraint>> parkedConstraints;

  explicit Impl(UIView& rootView) : root(rootView) {}

  // MARK: Items

  // Views below the root, short of any that solves its own subtree (its
  // subviews are that engine's; it is placed here like any other view).
  bool inScope(const UIView& view) const {
    for (const UIView* v = &view; v; v = v->superview()) {
      if (v == &root) return true;
      if (v != &view && v->ownsLayoutEngine()) return false;
    }
    return false;
  }

  ItemRecord* find(const LayoutItem& item) {
    const auto it = items.find(item.layoutHandle().get());
    return it == items.end() ? nullptr : &it->second;
  }

  ItemRecord& create(const LayoutItem& item) {
    ItemRecord& record = items[item.layoutHandle().get()];
    record.handle = item.layoutHandle();
    dirtyItems.insert(record.handle.get());
    return record;
  }

  ItemRecord* ensure(const LayoutItem& item) {
    ItemRecord* existing = find(item);
    if (existing && !existing->parked) return existing;
    UIView* owner = item.owningView();
    if (!owner || !inScope(*owner)) return nullptr;
    if (owner != &item) {
      if (!ensure(*owner)) return nullptr;
    } else if (owner != &root && (!owner->superview() || !ensure(*owner->superview()))) {
      return nullptr;
    }
    if (existing) {
      unparkItem(*existing);
      return existing;
    }
    // A wrapping view starts from its natural width (not the width its frame
    // had for what it showed before), narrowed to what the constraints allow.
    return &create(item);
  }

  void markDirty(const LayoutItem& item) {
    if (ItemRecord* record = find(item)) dirtyItems.insert(record->handle.get());
  }

  void markGuidesDirty(const UIView& view) {
    for (const auto& guide : view.layoutGuides()) markDirty(*guide);
  }

  void removeOwn(ItemRecord& record) {
    for (const cw::Constraint& c : record.own) {
      if (solver.hasConstraint(c)) solver.removeConstraint(c);
    }
    record.own.clear();
  }

  void removeItem(const LayoutItem& item) {
    const auto it = items.find(item.layoutHandle().get());
    if (it == items.end()) return;
    removeOwn(it->second);
    dirtyItems.erase(it->first);
    dependents.erase(it->first);
    items.erase(it);
  }

  bool tryAdd(const cw::Constraint& c) {
    try {
      solver.addConstraint(c);
      return true;
    } catch (const cw::SolverError&) {
      return false;
    }
  }

  // An item's own constraints as they should be now, with what each holds.
  using OwnConstraints = std::vector<std::pair<cw::Constraint, const char*>>;

  void addOwn(ItemRecord& record, const cw::Constraint& c, const LayoutItem& item,
              const char* what) {
    if (tryAdd(c)) {
      record.own.push_back(c);
    } else {
      NSLayoutConstraint::report("Unable to satisfy the " + std::string(what) + " of " +
                                 std::string(item.itemTypeName()) +
                                 " together with its constraints; " + "leaving it out.");
    }
  }

  // Brings the item's own constraints in the solver to `wanted`. Mostly only
  // constants change (a view moved, a text of another size): the solver
  // edits those in place. Anything else, or a change that cannot hold,
  // takes them all out and adds them again one by one.
  void applyOwn(ItemRecord& record, const OwnConstraints& wanted, const LayoutItem& item) {
    if (wanted.size() == record.own.size()) {
      try {
        for (std::size_t i = 0; i < wanted.size(); ++i) {
          const cw::Constraint& now = record.own[i];
          const cw::Constraint& next = wanted[i].first;
          if (now.hasSameTermsAs(next) && now.expression().constant == next.expression().constant) {
            continue;
          }
          solver.replaceConstraint(now, next);
          record.own[i] = next;
        }
        return;
      } catch (const cw::SolverError&) {
      }
    }
    removeOwn(record);
    for (const auto& [c, what] : wanted) addOwn(record, c, item, what);
  }

  UIEdgeInsets safeAreaInsets(const UIView& view) {
    const UIWindow* window = root.window();
    if (fitting || !window) return {};
    if (&view == window) return window->safeAreaInsets();
    const ItemRecord* record = find(view);
    if (!record) return {};
    // The solved rectangle in the root's bounds coordinates: layout space
    // less the bounds origins (scroll offsets) of the ancestors below the
    // root; then in the window's.
    CGRect rect{record->vars.left.value(), record->vars.top.value(), record->vars.width.value(),
                record->vars.height.value()};
    if (&view == &root) {
      rect.origin = root.bounds().origin;
    } else {
      for (const UIView* a = view.superview(); a && a != &root; a = a->superview()) {
        rect = rect.offsetBy(-a->bounds().origin.x, -a->bounds().origin.y);
      }
    }
    if (&root != window) rect = root.convertTo(rect, window);
    return insetsOutside(rect, view.safeRectInWindow(rect), window->bounds());
  }

  UIEdgeInsets guideInsets(const UILayoutGuide& guide) {
    const UIView& owner = *guide.owningView();
    switch (guide.role()) {
      case UILayoutGuide::Role::safeArea:
        return safeAreaInsets(owner);
      case UILayoutGuide::Role::layoutMargins:
        return owner.insetsLayoutMarginsFromSafeArea()
                   ? owner.layoutMargins() + safeAreaInsets(owner)
                   : owner.layoutMargins();
      default:
        return {};
    }
  }

  void rebuildOwn(ItemRecord& record) {
    LayoutItem* item = record.handle->item;
    if (!item) {
      removeOwn(record);
      return;
    }
    OwnConstraints wanted;
    wantOwn(record, *item, wanted);
    applyOwn(record, wanted, *item);
    if (followsSolution(*item)) {
      dependents.insert(record.handle.get());
    } else {
      dependents.erase(record.handle.get());
    }
  }

  bool followsSolution(LayoutItem& item) const {
    if (auto* guide = dynamic_cast<UILayoutGuide*>(&item)) {
      return guide->role() == UILayoutGuide::Role::safeArea ||
             guide->role() == UILayoutGuide::Role::layoutMargins;
    }
    auto* view = static_cast<UIView*>(&item);
    return view != &root && !view->translatesAutoresizingMaskIntoConstraints() &&
           view->hasIntrinsicHeightForWidth();
  }

  void wantOwn(ItemRecord& record, LayoutItem& item, OwnConstraints& wanted) {
    const Vars& v = record.vars;
    auto* view = dynamic_cast<UIView*>(&item);
    if (!view) {
      const auto& guide = static_cast<const UILayoutGuide&>(item);
      const ItemRecord* ownerRecord = find(*guide.owningView());
      if (!ownerRecord) return;
      const Vars& o = ownerRecord->vars;
      if (guide.role() == UILayoutGuide::Role::custom) return;
      if (guide.role() == UILayoutGuide::Role::scrollContent) {
        wanted.emplace_back(v.left == o.left, "content origin");
        wanted.emplace_back(v.top == o.top, "content origin");
        return;
      }
      const UIEdgeInsets i = record.insets = guideInsets(guide);
      wanted.emplace_back(v.left == o.left + i.left, "placement");
      wanted.emplace_back(v.top == o.top + i.top, "placement");
      wanted.emplace_back(v.width == o.width - (i.left + i.right), "placement");
      wanted.emplace_back(v.height == o.height - (i.top + i.bottom), "placement");
      return;
    }
    if (view == &root) {
      wanted.emplace_back(v.left == 0, "origin");
      wanted.emplace_back(v.top == 0, "origin");
      if (fitting) {
        if (target.width >= 0) {
          // A required width is held as the placed size is: the constraint
          // stays in the solver from the fit to the placing after (only its
          // constant moves, if at all).
          const double strength = horizontalFitting.rawValue >= 1000
                                      ? kRootSizeStrength
                                      : strengthFor(horizontalFitting);
          wanted.emplace_back((v.width == target.width) | strength, "fitting width");
        }
        if (target.height >= 0) {
          wanted.emplace_back((v.height == target.height) | strengthFor(verticalFitting),
                              "fitting height");
        }
      } else {
        wanted.emplace_back((v.width == view->bounds().size.width) | kRootSizeStrength, "size");
        wanted.emplace_back((v.height == view->bounds().size.height) | kRootSizeStrength, "size");
      }
      return;
    }
    if (view->translatesAutoresizingMaskIntoConstraints()) {
      const ItemRecord* parent = find(*view->superview());
      if (!parent) return;
      const CGRect f = untransformedFrame(*view);
      const char* what = "frame (it translates its autoresizing mask into constraints)";
      wanted.emplace_back(v.left == parent->vars.left + f.origin.x, what);
      wanted.emplace_back(v.top == parent->vars.top + f.origin.y, what);
      wanted.emplace_back(v.width == f.size.width, what);
      wanted.emplace_back(v.height == f.size.height, what);
      return;
    }
    const CGSize size = view->hasIntrinsicHeightForWidth()
                            ? view->intrinsicContentSizeForWidth(record.widthHint)
                            : view->intrinsicContentSize();
    using Axis = NSLayoutConstraint::Axis;
    if (size.width >= 0) {
      wanted.emplace_back(
          (v.width >= size.width) |
              strengthFor(view->contentCompressionResistancePriority(Axis::horizontal)),
          "intrinsic width");
      wanted.emplace_back(
          (v.width <= size.width) | strengthFor(view->contentHuggingPriority(Axis::horizontal)),
          "intrinsic width");
    }
    if (size.height >= 0) {
      wanted.emplace_back(
          (v.height >= size.height) |
              strengthFor(view->contentCompressionResistancePriority(Axis::vertical)),
          "intrinsic height");
      wanted.emplace_back(
          (v.height <= size.height) | strengthFor(view->contentHuggingPriority(Axis::vertical)),
          "intrinsic height");
    }
  }

  void processDirtyItems() {
    while (!dirtyItems.empty()) {
      const LayoutItem::Handle* handle = *dirtyItems.begin();
      dirtyItems.erase(dirtyItems.begin());
      const auto it = items.find(handle);
      if (it != items.end() && !it->second.parked) rebuildOwn(it->second);
    }
  }

  // MARK: Subtrees that leave and come back

  void parkItem(const LayoutItem& item) {
    ItemRecord* record = find(item);
    if (!record || record->parked) return;
    record->parked = true;
    dirtyItems.erase(record->handle.get());
    parkedItems.push_back(record->handle);
  }

  void unparkItem(ItemRecord& record) {
    record.parked = false;
    // Its text may have changed while it was out of the tree (a recycled
    // cell bound again): a wrapping view starts from its natural width.
    record.widthHint = 0;
    dirtyItems.insert(record.handle.get());
  }

  void parkConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint) {
    const auto it = constraints.find(constraint.get());
    if (it == constraints.end() || it->second.parked) return;
    it->second.parked = true;
    it->second.parkedConstant = constraint->constant();
    it->second.parkedPriority = constraint->priority().rawValue;
    parkedConstraints.push_back(constraint);
  }

  // False when the constraint was not parked here.
  bool unparkConstraint(const NSLayoutConstraint& constraint) {
    const auto it = constraints.find(&constraint);
    if (it == constraints.end() || !it->second.parked) return false;
    ConstraintRecord& record = it->second;
    record.parked = false;
    record.reported = false;
    if (constraint.constant() != record.parkedConstant ||
        constraint.priority().rawValue != record.parkedPriority || usesBaseline(constraint)) {
      changed(constraint);
    }
    return true;
  }

  // A subtree's view (top down) joins the tree again: what it left in the
  // solver is its own again, checked against what changed meanwhile.
  void unparkView(UIView& view) {
    if (ItemRecord* record = find(view); record && record->parked) ensure(view);
    for (const auto& guide : view.layoutGuides()) {
      if (ItemRecord* record = find(*guide); record && record->parked) ensure(*guide);
    }
  }

  // Drops what removed subtrees left behind and did not take back.
  void purgeParked() {
    for (const auto& constraint : parkedConstraints) {
      const auto it = constraints.find(constraint.get());
      if (it != constraints.end() && it->second.parked) deactivated(*constraint);
    }
    parkedConstraints.clear();
    for (const auto& handle : parkedItems) {
      const auto it = items.find(handle.get());
      if (it == items.end() || !it->second.parked) continue;
      removeOwn(it->second);
      dependents.erase(it->first);
      items.erase(it);
    }
    parkedItems.clear();
  }

  // MARK: Constraints

  static LayoutItem* redirected(LayoutItem* item, Attribute attribute, const LayoutItem* other) {
    if (!other || !isEdgeOrCenter(attribute)) return item;
    auto* view = dynamic_cast<UIView*>(item);
    UIView* otherView = other->owningView();
    if (!view || !otherView) return item;
    return view->edgeItemSeenFrom(*otherView);
  }

  cw::Expression expression(const ItemRecord& record, const LayoutItem& item, Attribute attribute) {
    const Vars& v = record.vars;
    switch (attribute) {
      case Attribute::left:
      case Attribute::leading:
        return v.left;
      case Attribute::right:
      case Attribute::trailing:
        return v.left + v.width;
      case Attribute::top:
        return v.top;
      case Attribute::bottom:
        return v.top + v.height;
      case Attribute::centerX:
        return v.left + 0.5 * v.width;
      case Attribute::centerY:
        return v.top + 0.5 * v.height;
      case Attribute::width:
        return v.width;
      case Attribute::height:
        return v.height;
      case Attribute::firstBaseline:
      case Attribute::lastBaseline: {
        UIView::VerticalPosition position;
        if (const auto* view = dynamic_cast<const UIView*>(&item)) {
          position = attribute == Attribute::firstBaseline ? view->firstBaselinePosition()
                                                           : view->lastBaselinePosition();
        }
        return v.top + position.heightFactor * v.height + position.offset;
      }
      case Attribute::notAnAttribute:
        break;
    }
    return cw::Expression(0.0);
  }

  // The solver constraint, or none when an item is gone or out of scope.
  std::optional<cw::Constraint> build(const NSLayoutConstraint& c) {
    LayoutItem* first = c.firstItem();
    LayoutItem* second = c.secondItem();
    if (!first || (c.secondAnchor() && !second)) return std::nullopt;
    LayoutItem* a = redirected(first, c.firstAttribute(), second);
    LayoutItem* b = second ? redirected(second, c.secondAttribute(), first) : nullptr;
    ItemRecord* ra = ensure(*a);
    ItemRecord* rb = b ? ensure(*b) : nullptr;
    if (!ra || (b && !rb)) return std::nullopt;
    const cw::Expression lhs = expression(*ra, *a, c.firstAttribute());
    cw::Expression rhs(c.constant());
    if (b) rhs = expression(*rb, *b, c.secondAttribute()) * c.multiplier() + c.constant();
    const double strength = strengthFor(c.priority());
    switch (c.relation()) {
      case NSLayoutRelation::lessThanOrEqual:
        return (lhs <= rhs) | strength;
      case NSLayoutRelation::greaterThanOrEqual:
        return (lhs >= rhs) | strength;
      case NSLayoutRelation::equal:
        break;
    }
    return (lhs == rhs) | strength;
  }

  void removeFromSolver(ConstraintRecord& record) {
    if (record.added && solver.hasConstraint(*record.added)) solver.removeConstraint(*record.added);
    record.added.reset();
  }

  bool usesBaseline(const NSLayoutConstraint& c) {
    return isBaseline(c.firstAttribute()) || isBaseline(c.secondAttribute());
  }

  void activated(const std::shared_ptr<NSLayoutConstraint>& constraint) {
    auto [it, inserted] = constraints.try_emplace(constraint.get());
    if (!inserted) {
      // Left with a removed subtree and back in another place.
      if (it->second.parked) {
        it->second.parked = false;
        changed(*constraint);
      }
      return;
    }
    it->second.constraint = constraint;
    it->second.order = nextOrder++;
    if (usesBaseline(*constraint)) ++baselineConstraints;
    pending.emplace(it->second.order, constraint.get());
  }

  void deactivated(const NSLayoutConstraint& constraint) {
    const auto it = constraints.find(&constraint);
    if (it == constraints.end()) return;
    removeFromSolver(it->second);
    if (usesBaseline(constraint)) --baselineConstraints;
    pending.erase(it->second.order);
    constraints.erase(it);
  }

  // The constraint stays in the solver until the next solve edits it there.
  void changed(const NSLayoutConstraint& constraint) {
    const auto it = constraints.find(&constraint);
    if (it == constraints.end()) return;
    pending.emplace(it->second.order, &constraint);
  }

  void sync() {
    purgeParked();
    std::vector<ConstraintRecord*> queue;
    for (const auto& [order, c] : pending) queue.push_back(&constraints.at(c));
    pending.clear();
    // Items first (with their own constraints), so that a contradiction is
    // laid at the door of the constraint that brings it.
    for (ConstraintRecord* record : queue) {
      const NSLayoutConstraint& c = *record->constraint;
      LayoutItem* first = c.firstItem();
      LayoutItem* second = c.secondItem();
      if (first) ensure(*redirected(first, c.firstAttribute(), second));
      if (second) ensure(*redirected(second, c.secondAttribute(), first));
    }
    processDirtyItems();
    // Constraints in the solver whose constant, priority or items changed are edited in place
    // first (a constant moves without leaving the solver), so that a new one that contradicts
    // only their old values is not turned away. One that no longer fits leaves and comes back
    // with the new ones.
    std::vector<ConstraintRecord*> additions;
    for (ConstraintRecord* record : queue) {
      if (!record->added) {
        additions.push_back(record);
        continue;
      }
      std::optional<cw::Constraint> built = build(*record->constraint);
      if (!built) {
        removeFromSolver(*record);
        continue;
      }
      try {
        solver.replaceConstraint(*record->added, *built);
        record->added = *built;
        record->reported = false;
      } catch (const cw::SolverError&) {
        removeFromSolver(*record);
        additions.push_back(record);
      }
    }
    for (ConstraintRecord* record : additions) {
      std::optional<cw::Constraint> built = build(*record->constraint);
      if (!built) continue;
      if (tryAdd(*built)) {
        record->added = *built;
        record->reported = false;
        continue;
      }
      // Left out; tried again at every solve until it fits.
      pending.emplace(record->order, record->constraint.get());
      if (!record->reported) {
        record->reported = true;
        NSLayoutConstraint::report("Unable to simultaneously satisfy constraints. Breaking " +
                                   record->constraint->description() +
                                   "; it contradicts the required constraints of its view tree.");
      }
    }
    processDirtyItems();
  }

  // Re-reads what own constraints derive from the solution (safe-area insets,
  // widths of multi-line text); true when something changed.
  bool refreshDependents() {
    bool changedAny = false;
    for (const LayoutItem::Handle* handle : dependents) {
      ItemRecord& record = items.at(handle);
      LayoutItem* item = handle->item;
      if (!item || record.parked) continue;
      if (auto* guide = dynamic_cast<UILayoutGuide*>(item)) {
        if (guide->role() != UILayoutGuide::Role::safeArea &&
            guide->role() != UILayoutGuide::Role::layoutMargins) {
          continue;
        }
        if (!guide->owningView()) continue;
        if (guideInsets(*guide) != record.insets) {
          dirtyItems.insert(handle);
          changedAny = true;
        }
        continue;
      }
      auto* view = static_cast<UIView*>(item);
      if (view == &root || view->translatesAutoresizingMaskIntoConstraints() ||
          !view->hasIntrinsicHeightForWidth()) {
        continue;
      }
      const CGFloat width = cleaned(record.vars.width.value());
      if (std::abs(width - record.widthHint) > 0.01) {
        record.widthHint = width;
        dirtyItems.insert(handle);
        changedAny = true;
      }
    }
    return changedAny;
  }

  // Visits the views whose constraints this engine holds, top down; a view
  // below the root that solves its own subtree is met by `placed` alone
  // (this engine holds no more than its place).
  void forEachView(UIView& view, const std::function<void(UIView&)>& visit,
                   const std::function<void(UIView&)>& placed) {
    if (&view != &root && view.ownsLayoutEngine()) return placed(view);
    visit(view);
    for (const auto& child : view.subviews()) forEachView(*child, visit, placed);
  }

  // True when there is any.
  bool markGuidesOfDependentsDirty() {
    bool any = false;
    for (const LayoutItem::Handle* handle : dependents) {
      if (!dynamic_cast<UILayoutGuide*>(handle->item)) continue;
      dirtyItems.insert(handle);
      any = true;
    }
    return any;
  }
};

LayoutEngine::LayoutEngine(UIView& root) : impl_(std::make_unique<Impl>(root)) {
  subtreeAdded(root);
}

LayoutEngine::LayoutEngine(UIView& root, CGSize target, UILayoutPriority horizontal,
                           UILayoutPriority vertical)
    : impl_(std::make_unique<Impl>(root)) {
  impl_->fitting = true;
  impl_->target = target;
  impl_->horizontalFitting = horizontal;
  impl_->verticalFitting = vertical;
  subtreeAdded(root);
  impl_->ensure(root);
}

LayoutEngine::~LayoutEngine() = default;

void LayoutEngine::noteChange() {
  ++changes_;
  if (changeHandler_ && !impl_->fitting) changeHandler_();
}

void LayoutEngine::constraintActivated(const std::shared_ptr<NSLayoutConstraint>& constraint) {
  noteChange();
  impl_->activated(constraint);
  needsSolve_ = true;
}

void LayoutEngine::constraintDeactivated(const NSLayoutConstraint& constraint) {
  noteChange();
  impl_->deactivated(constraint);
  needsSolve_ = true;
}

void LayoutEngine::constraintChanged(const std::shared_ptr<NSLayoutConstraint>& constraint) {
  noteChange();
  impl_->changed(*constraint);
  needsSolve_ = true;
}

void LayoutEngine::subtreeAdded(UIView& view) {
  noteChange();
  impl_->forEachView(
      view,
      [this](UIView& v) {
        impl_->unparkView(v);
        for (const auto& c : v.constraints()) {
          if (!impl_->unparkConstraint(*c)) impl_->activated(c);
        }
      },
      [this](UIView& v) { impl_->unparkView(v); });
  needsSolve_ = true;
}

void LayoutEngine::subtreeRemoved(UIView& view) {
  noteChange();
  // Its constraints and items stay in the solver, unused, until the next
  // solve: a subtree that comes back before then (a recycled cell) finds
  // them there, and only what changed meanwhile is redone.
  const auto parkItems = [this](UIView& v) {
    for (const auto& guide : v.layoutGuides()) impl_->parkItem(*guide);
    impl_->parkItem(v);
  };
  impl_->forEachView(
      view,
      [this, &parkItems](UIView& v) {
        for (const auto& c : v.constraints()) impl_->parkConstraint(c);
        parkItems(v);
      },
      parkItems);
  needsSolve_ = true;
}

void LayoutEngine::guideRemoved(const UILayoutGuide& guide) {
  noteChange();
  impl_->removeItem(guide);
  needsSolve_ = true;
}

void LayoutEngine::viewChanged(const UIView& view) {
  if (&view != &impl_->root) noteChange();
  impl_->markDirty(view);
  impl_->markGuidesDirty(view);
  if (impl_->baselineConstraints > 0) {
    for (auto& [c, record] : impl_->constraints) {
      const bool involves = (c->firstItem() == &view && isBaseline(c->firstAttribute())) ||
                            (c->secondItem() == &view && isBaseline(c->secondAttribute()));
      if (involves) impl_->pending.emplace(record.order, c);
    }
  }
  needsSolve_ = true;
}

void LayoutEngine::intrinsicContentSizeChanged(const UIView& view) {
  noteChange();
  // Text that changed is measured afresh at its natural width: the width the
  // old text settled at (narrower, say) would wrap the new text there.
  if (auto* record = impl_->find(view)) record->widthHint = 0;
  viewChanged(view);
}

void LayoutEngine::safeAreaChanged() {
  noteChange();
  for (auto& [handle, record] : impl_->items) {
    if (dynamic_cast<UILayoutGuide*>(handle->item)) impl_->dirtyItems.insert(handle);
  }
  needsSolve_ = true;
}

void LayoutEngine::rootPlaced(const CGRect& rectInWindow) {
  if (impl_->placedAt == rectInWindow) return;
  impl_->placedAt = rectInWindow;
  if (impl_->markGuidesOfDependentsDirty()) needsSolve_ = true;
}

void LayoutEngine::solveRounds() {
  for (int round = 0; round < 8; ++round) {
    impl_->sync();
    impl_->solver.updateChangedVariables();
    if (!impl_->refreshDependents()) break;
  }
}

namespace {

bool sameSize(CGSize a, CGSize b) {
  // Within what the fitted size was rounded to and a table keeps heights in.
  constexpr CGFloat kTolerance = 1e-5;
  return std::abs(a.width - b.width) <= kTolerance && std::abs(a.height - b.height) <= kTolerance;
}

}  // namespace

// The fit's solution minimised the errors at every level with the root's
// size pulled towards its target at the fitting priorities. Among the
// solutions that give the root the fitted size those pulls weigh the same,
// so the fit's is also the best with the root's size held there: placed at
// the fitted size, the root's own constraints stay as the fit left them.
bool LayoutEngine::placesAsFitted() {
  Impl& impl = *impl_;
  if (!heldFit_ || impl.fitting) return false;
  if (heldFit_->changes != changes_ || !sameSize(impl.root.bounds().size, heldFit_->size)) {
    return false;
  }
  const Impl::ItemRecord* record = impl.find(impl.root);
  if (!record || record->parked) return false;
  // Placed in the window, a guide may be inset where the fit knew no safe
  // area: that moves what hangs from it.
  for (const LayoutItem::Handle* handle : impl.dependents) {
    const auto* guide = dynamic_cast<const UILayoutGuide*>(handle->item);
    if (guide && guide->owningView() && impl.guideInsets(*guide) != impl.items.at(handle).insets) {
      return false;
    }
  }
  impl.dirtyItems.erase(record->handle.get());
  return true;
}

void LayoutEngine::solve() {
  Impl& impl = *impl_;
  if (impl.fitting || !heldFit_) {
    solveRounds();
  } else if (!placesAsFitted()) {
    // The root takes its own size constraints again.
    heldFit_.reset();
    impl.markDirty(impl.root);
    solveRounds();
  } else {
    solveRounds();
    // Whatever moved the root off its bounds since the fit, the placed
    // size decides.
    const Impl::ItemRecord* record = impl.find(impl.root);
    if (!record || !sameSize({record->vars.width.value(), record->vars.height.value()},
                             impl.root.bounds().size)) {
      heldFit_.reset();
      impl.markDirty(impl.root);
      solveRounds();
    }
  }
  needsSolve_ = false;
}

CGSize LayoutEngine::fittingSize(CGSize target, UILayoutPriority horizontal,
                                 UILayoutPriority vertical) {
  // The root's own constraints and the guides' insets (none while fitting)
  // change; everything else stays in the solver for the placing after.
  Impl& impl = *impl_;
  const Fit asked{target,
                  horizontal.rawValue,
                  vertical.rawValue,
                  impl.root.layoutMargins(),
                  impl.root.insetsLayoutMarginsFromSafeArea(),
                  changes_,
                  {}};
  if (lastFit_ && lastFit_->changes == changes_ && lastFit_->target == target &&
      lastFit_->horizontal == asked.horizontal && lastFit_->vertical == asked.vertical &&
      lastFit_->rootMargins == asked.rootMargins &&
      lastFit_->rootMarginsFromSafeArea == asked.rootMarginsFromSafeArea) {
    return lastFit_->size;
  }
  impl.fitting = true;
  impl.target = target;
  impl.horizontalFitting = horizontal;
  impl.verticalFitting = vertical;
  impl.ensure(impl.root);
  impl.markDirty(impl.root);
  impl.markGuidesOfDependentsDirty();
  solve();
  const std::optional<CGRect> fitted = rect(impl.root);
  impl.fitting = false;
  impl.markDirty(impl.root);
  impl.markGuidesOfDependentsDirty();
  needsSolve_ = true;
  const CGSize size = fitted ? fitted->size : CGSize{};
  // A fit that itself told of changes is not kept.
  lastFit_.reset();
  heldFit_.reset();
  if (changes_ == asked.changes) {
    lastFit_ = asked;
    lastFit_->size = size;
  }
  if (fitted) heldFit_ = HeldFit{size, changes_};
  return size;
}

std::optional<CGRect> LayoutEngine::rect(const LayoutItem& item) {
  if (needsSolve_) solve();
  const Impl::ItemRecord* record = impl_->find(item);
  if (!record) return std::nullopt;
  return CGRect{cleaned(record->vars.left.value()), cleaned(record->vars.top.value()),
                cleaned(record->vars.width.value()), cleaned(record->vars.height.value())};
}

std::optional<CGRect> LayoutEngine::frame(const UIView& view) {
  const std::optional<CGRect> own = rect(view);
  if (!own) return std::nullopt;
  if (&view == &impl_->root || !view.superview()) return CGRect({0, 0}, own->size);
  const std::optional<CGRect> parent = rect(*view.superview());
  if (!parent) return std::nullopt;
  return own->offsetBy(-parent->origin.x, -parent->origin.y);
}
