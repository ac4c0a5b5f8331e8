/*
 * Builds constraints between layout anchors, ties them to a view tree while active, and describes
 * them in diagnostics. Activation finds the nearest view above both items and hands the constraint
 * to it; from then on a non-null container_ is what marks it active, and later edits to the
 * constant or priority are passed on through that view. Problems met on the way are turned into
 * text by description() and go through report(), which shares one mutex-guarded handler across the
 * process.
 */
#include "Platform/UI/NSLayoutConstraint.h"

#include <cstdio>
#include <iostream>
#include <mutex>

#include "Platform/UI/Layout/LayoutEngine.h"
#include "Platform/UI/UIView.h"

namespace {

std::mutex handlerMutex;
// Callers hold handlerMutex for as long as they use the returned reference. As a function-local
// static, the handler is constructed on first use, even if that happens during another file's
// static initialization.
NSLayoutConstraint::DiagnosticsHandler& constraintDiagnosticsHandler() {
  static NSLayoutConstraint::DiagnosticsHandler instance;
  return instance;
}

// Having no default label lets compilers that check enum switches point out a newly added
// attribute; at run time such a value would read as "notAnAttribute".
const char* attributeName(NSLayoutAttribute attribute) {
  switch (attribute) {
    case NSLayoutAttribute::left:
      return "left";
    case NSLayoutAttribute::right:
      return "right";
    case NSLayoutAttribute::top:
      return "top";
    case NSLayoutAttribute::bottom:
      return "bottom";
    case NSLayoutAttribute::leading:
      return "leading";
    case NSLayoutAttribute::trailing:
      return "trailing";
    case NSLayoutAttribute::width:
      return "width";
    case NSLayoutAttribute::height:
      return "height";
    case NSLayoutAttribute::centerX:
      return "centerX";
    case NSLayoutAttribute::centerY:
      return "centerY";
    case NSLayoutAttribute::firstBaseline:
      return "firstBaseline";
    case NSLayoutAttribute::lastBaseline:
      return "lastBaseline";
    case NSLayoutAttribute::notAnAttribute:
      break;
  }
  return "notAnAttribute";
}

// Names an item for messages and accepts null. A guide is named through its owning view, so a
// custom guide without an identifier in a UIView reads "UIView.layoutGuide", and a safe area guide
// without a view reads "(no view).safeAreaLayoutGuide".
std::string itemName(const LayoutItem* item) {
  if (!item) return "(gone)";
  const auto* guide = dynamic_cast<const UILayoutGuide*>(item);
  if (!guide) return std::string(item->itemTypeName());
  std::string owner =
      guide->owningView() ? std::string(guide->owningView()->typeName()) : "(no view)";
  switch (guide->role()) {
    case UILayoutGuide::Role::safeArea:
      return owner + ".safeAreaLayoutGuide";
    case UILayoutGuide::Role::layoutMargins:
      return owner + ".layoutMarginsGuide";
    case UILayoutGuide::Role::scrollContent:
      return owner + ".contentLayoutGuide";
    case UILayoutGuide::Role::scrollFrame:
      return owner + ".frameLayoutGuide";
    case UILayoutGuide::Role::custom:
      break;
  }
  return owner + "." + (guide->identifier().empty() ? "layoutGuide" : guide->identifier());
}

// %g keeps six significant digits and drops trailing zeros: 8.0 gives "8", a third gives
// "0.333333". Its longest output fits well within the buffer.
std::string number(CGFloat value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

}  // namespace

NSLayoutConstraint::NSLayoutConstraint(NSLayoutAnchor first, Relation relation,
                                       std::optional<NSLayoutAnchor> second, CGFloat multiplier,
                                       CGFloat constant)
    : first_(std::move(first)),
      relation_(relation),
      second_(std::move(second)),
      multiplier_(multiplier),
      constant_(constant) {}

std::shared_ptr<NSLayoutConstraint> NSLayoutConstraint::make(const NSLayoutAnchor& first,
                                                             Relation relation,
                                                             const NSLayoutAnchor* second,
                                                             CGFloat multiplier, CGFloat constant) {
  // The anchor behind `second` is copied, so the pointer need only be valid during the call.
  // Shared ownership matters too: setActive and the setters obtain a shared_ptr to this object
  // from itself.
  return std::make_shared<NSLayoutConstraint>(
      first, relation, second ? std::optional<NSLayoutAnchor>(*second) : std::nullopt, multiplier,
      constant);
}

void NSLayoutConstraint::setConstant(CGFloat constant) {
  if (constant == constant_) return;
  constant_ = constant;
  // While inactive, storing the value is enough, since activation hands over the whole object.
  if (!container_) return;
  // The engine may be absent; the container is told of the change either way.
  if (LayoutEngine* engine = container_->subtreeLayoutEngine()) {
    engine->constraintChanged(std::static_pointer_cast<NSLayoutConstraint>(shared_from_this()));
  }
  container_->noteLayoutChange();
}

void NSLayoutConstraint::setPriority(UILayoutPriority priority) {
  if (priority == priority_) return;
  priority_ = priority;
  if (!container_) return;
  if (LayoutEngine* engine = container_->subtreeLayoutEngine()) {
    engine->constraintChanged(std::static_pointer_cast<NSLayoutConstraint>(shared_from_this()));
  }
  container_->noteLayoutChange();
}

void NSLayoutConstraint::setActive(bool active) {
  if (!active) {
    if (container_) container_->uninstallConstraint(*this);
    return;
  }
  if (container_) return;
  const LayoutItem* a = firstItem();
  const LayoutItem* b = secondItem();
  UIView* viewA = a ? a->owningView() : nullptr;
  // Without a second item, as in width == 44, viewA stands in for both ends and the check below
  // cannot fail on viewB alone.
  UIView* viewB = b ? b->owningView() : viewA;
  if (!viewA || !viewB) {
    report("Unable to activate " + description() + ": an item is gone or not in a view.");
    return;
  }
  UIView* container = nullptr;
  // Climbing from viewA and stopping at the first match yields the nearest common ancestor. For
  // two sibling labels, the first label fails the test and their superview passes.
  for (UIView* v = viewA; v && !container; v = v->superview()) {
    if (viewB->isDescendant(*v)) container = v;
  }
  if (!container) {
    report("Unable to activate " + description() +
           " because its items have no common ancestor. Do they reference items in different view "
           "trees?");
    return;
  }
  // Locking the weak pointer gives null, where shared_from_this would throw, if no shared_ptr owns
  // the object; it then stays inactive.
  const auto self = std::static_pointer_cast<NSLayoutConstraint>(weak_from_this().lock());
  if (!self) return;
  container->installConstraint(self);
}

void NSLayoutConstraint::activate(
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
  // Entries are handled in order and independently: null ones are skipped, and one that cannot be
  // activated is reported while the rest go on.
  for (const auto& c : constraints) {
    if (c) c->setActive(true);
  }
}

void NSLayoutConstraint::deactivate(
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
  for (const auto& c : constraints) {
    if (c) c->setActive(false);
  }
}

std::string NSLayoutConstraint::description() const {
  std::string text = "<NSLayoutConstraint";
  if (identifier_) text += " '" + *identifier_ + "'";
  text += " " + itemName(firstItem()) + "." + attributeName(firstAttribute());
  text += relation_ == Relation::equal             ? " == "
          : relation_ == Relation::lessThanOrEqual ? " <= "
                                                   : " >= ";
  // Neutral parts are left out: a multiplier of 1, a zero constant beside a second anchor, a
  // priority of 1000. Multiplier 2, constant -8 and priority 750 give "== 2*UIView.height - 8
  // @750". Without a second anchor the constant is printed even when zero.
  if (second_) {
    if (multiplier_ != 1) text += number(multiplier_) + "*";
    text += itemName(secondItem()) + "." + attributeName(secondAttribute());
    if (constant_ > 0) text += " + " + number(constant_);
    if (constant_ < 0) text += " - " + number(-constant_);
  } else {
    text += number(constant_);
  }
  if (priority_.rawValue < 1000) text += " @" + number(priority_.rawValue);
  return text + ">";
}

// An empty handler brings back the standard error output.
void NSLayoutConstraint::setDiagnosticsHandler(DiagnosticsHandler newHandler) {
  std::lock_guard lock(handlerMutex);
  constraintDiagnosticsHandler() = std::move(newHandler);
}

void NSLayoutConstraint::report(const std::string& message) {
  DiagnosticsHandler current;
  {
    // The handler is copied under the lock but called after its release, so it may itself call
    // report() or setDiagnosticsHandler() without deadlocking on the non-recursive mutex.
    std::lock_guard lock(handlerMutex);
    current = constraintDiagnosticsHandler();
  }
  if (current) {
    current(message);
  } else {
    std::cerr << "[Layout] " << message << std::endl;
  }
}
