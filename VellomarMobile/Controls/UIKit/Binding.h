#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Reactive/Published.h"
#include "Platform/Reactive/Scheduler.h"

class UILabel;

// Bindings of a view (or a screen) to its view model: one line each.
//
//   follow(model->title, *this, titleLabel);                        // the label's text
//   follow(model->isCompleted, *this, &TaskCell::updateCompleted);  // a member of the owner
//   follow(model->rows.publisher().map(...), *this,
//          [](TaskCell& self, const Rows& rows) { ... });          // any closure of the owner
//
// (Named apart from the `bind()` members of the bindable views and screens,
// which would hide a free function of the same name inside them.)
//
// The owner is the object whose `notifierSubscriptions` keeps the binding
// (a BindableView, a cell's card view, a screen controller, or a view model
// deriving its own state); it is held
// weakly, so a binding never keeps its owner alive and stops when the owner
// goes. A target view named beside the owner is held weakly too.
//
// Values are delivered on the UI scheduler: at once when the value is
// published on the main thread (so a view shows its model's current values
// as soon as it is bound, before anything is drawn), else on the main queue
// in the order published. A binding that must wait for the next turn of the
// main queue (navigation, which should not happen in the middle of a
// delivery) says so: `follow(..., nextTurn())`.
// Clearing the owner's subscriptions (a cell being reused) drops every value
// still waiting for delivery.

namespace binding_detail {

// Keeps the subscription in `owner`'s set.
template <class Owner>
void keep(Owner& owner, const AnyCancellable& subscription) {
  subscription.store(owner.notifierSubscriptions);
}

// The label's text follows the publisher; the label is held weakly.
AnyCancellable bindText(const AnyPublisher<std::string, Never>& text, std::weak_ptr<UILabel> label,
                        const AnyScheduler& on);

// The type an owner's weak_from_this() names (NSObject for views and
// screens, BaseViewModel for view models).
template <class Owner>
using SharedBase = typename decltype(std::declval<Owner&>().weak_from_this())::element_type;

// What a binding delivers to: shared by its subscription and by the values
// waiting on the scheduler, which hold it weakly, so that a cancel (which
// lets the subscription's hold go) drops them.
template <class Value, class Base>
struct Target {
  std::weak_ptr<Base> owner;
  std::function<void(Base&, const Value&)> deliver;

  void operator()(const Value& value) const {
    if (auto alive = owner.lock()) deliver(*alive, value);
  }
};

// Runs `deliver` with each value, on `on`, while `owner` lives. A value the
// scheduler would run at once is delivered by the sink itself, else it waits
// on the scheduler in the order sent: as `receive(on:)` before the sink, with
// no operator between for every binding a cell makes for every row.
template <class Value, class Base>
AnyCancellable bindValues(const AnyPublisher<Value, Never>& values, std::weak_ptr<Base> owner,
                          std::function<void(Base&, const Value&)> deliver,
                          const AnyScheduler& on) {
  auto target = std::make_shared<const Target<Value, Base>>(
      Target<Value, Base>{std::move(owner), std::move(deliver)});
  return values.sink(
      // Values still waiting when the publisher finishes still arrive: the
      // finish waits behind them, holding the target.
      [target, on](const Subscribers::Completion<Never>&) {
        if (!on.runsAtOnce()) on.schedule([target] {});
      },
      [target, on](const Value& value) {
        if (on.runsAtOnce()) {
          (*target)(value);
          return;
        }
        on.schedule([weak = std::weak_ptr<const Target<Value, Base>>(target), value] {
          if (const auto alive = weak.lock()) (*alive)(value);
        });
      });
}

}  // namespace binding_detail

// The UI scheduler that bindings deliver on unless told otherwise.
inline AnyScheduler bindingScheduler() {
  return UIScheduler::shared();
}

// Delivery a turn later: on the main queue, after the work of this turn
// (the delivery under way included) is done, never at once. For bindings
// that navigate, present or lay out again, and for work a view puts off to
// the next turn.
inline AnyScheduler nextTurn() {
  return AnyScheduler::main();
}

// Each value calls `update(owner, value)`: a member function of the owner or
// a closure taking the owner first.
template <class Value, class Owner, class Update>
requires std::invocable<Update&, Owner&, const Value&>
void follow(const AnyPublisher<Value, Never>& source, Owner& owner, Update update,
            const AnyScheduler& on = bindingScheduler()) {
  using Base = binding_detail::SharedBase<Owner>;
  binding_detail::keep(owner, binding_detail::bindValues<Value, Base>(
                                  source, owner.weak_from_this(),
                                  [update = std::move(update)](Base& alive, const Value& value) {
                                    std::invoke(update, static_cast<Owner&>(alive), value);
                                  },
                                  on));
}
template <class Value, class Owner, class Update>
requires std::invocable<Update&, Owner&, const Value&>
void follow(const Published<Value>& property, Owner& owner, Update update,
            const AnyScheduler& on = bindingScheduler()) {
  follow(property.publisher(), owner, std::move(update), on);
}

// The label shows each text.
template <class Owner>
void follow(const AnyPublisher<std::string, Never>& text, Owner& owner,
            const std::shared_ptr<UILabel>& label, const AnyScheduler& on = bindingScheduler()) {
  binding_detail::keep(owner, binding_detail::bindText(text, label, on));
}
template <class Owner>
void follow(const Published<std::string>& text, Owner& owner, const std::shared_ptr<UILabel>& label,
            const AnyScheduler& on = bindingScheduler()) {
  follow(text.publisher(), owner, label, on);
}

// Each value goes to `setter` of the target view, e.g.
// `follow(model->isLoading, *this, spinner, &UIView::setHidden)`.
template <class Value, class Owner, class Target, class Setter>
requires std::invocable<Setter&, Target&, const Value&>
void follow(const AnyPublisher<Value, Never>& source, Owner& owner,
            const std::shared_ptr<Target>& target, Setter setter,
            const AnyScheduler& on = bindingScheduler()) {
  using Base = binding_detail::SharedBase<Target>;
  binding_detail::keep(owner, binding_detail::bindValues<Value, Base>(
                                  source, target->weak_from_this(),
                                  [setter](Base& alive, const Value& value) {
                                    std::invoke(setter, static_cast<Target&>(alive), value);
                                  },
                                  on));
}
template <class Value, class Owner, class Target, class Setter>
requires std::invocable<Setter&, Target&, const Value&>
void follow(const Published<Value>& property, Owner& owner, const std::shared_ptr<Target>& target,
            Setter setter, const AnyScheduler& on = bindingScheduler()) {
  follow(property.publisher(), owner, target, setter, on);
}
