#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/UI/UINavigationController.h"
#include "Platform/UI/UIViewController.h"
#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

// How a screen opens its child screens, the one way every record tab and
// secondary screen does it: a display state names the screen to push and
// the factory of the screen's view model that builds the child's view
// model; a factory that builds none opens nothing.

// The screen `Controller` over the view model; none without one.
template <class Controller, class Model>
std::shared_ptr<UIViewController> screenOver(const std::shared_ptr<Model>& model) {
  if (!model) return nullptr;
  return openScreen<Controller>(model);
}

// Pushes the child screen, animated, on the host's navigation controller;
// nothing without a screen or outside a navigation stack.
inline void pushChildScreen(UIViewController& host,
                            const std::shared_ptr<UIViewController>& screen) {
  if (!screen) return;
  if (auto* navigation = host.navigationController()) navigation->pushViewController(screen, true);
}

// The child screens of a screen whose view model is `Owner`, one entry a
// display state: which screen it pushes, over what view model.
template <class Owner, class State>
class ChildScreens {
 public:
  using Open = std::function<std::shared_ptr<UIViewController>(Owner&)>;
  struct Entry {
    State state;
    Open open;
  };

  ChildScreens(std::initializer_list<Entry> entries) : entries_(entries) {}

  // Adds the entry of a further state.
  ChildScreens& add(State state, Open open) {
    entries_.push_back({std::move(state), std::move(open)});
    return *this;
  }

  // The screen `Controller` over the view model that `factory` (a member
  // of the owner, called with `arguments`) builds. The factory may be a
  // member of a class derived from the owner's (a record kind's Details
  // tab, whose screens are listed over the tab's page): an owner of
  // another class opens nothing there.
  template <class Controller, class Model, class Class, class... Parameters, class... Arguments>
  requires std::derived_from<Owner, Class> || std::derived_from<Class, Owner>
  static Open over(std::shared_ptr<Model> (Class::*factory)(Parameters...),
                   Arguments... arguments) {
    return [factory, arguments...](Owner& owner) -> std::shared_ptr<UIViewController> {
      Class* self = nullptr;
      if constexpr (std::derived_from<Owner, Class>) {
        self = &owner;
      } else {
        self = dynamic_cast<Class*>(&owner);
      }
      if (!self) return nullptr;
      return screenOver<Controller>((self->*factory)(arguments...));
    };
  }

  // The screen of the state; none where the state opens none or its
  // factory built no view model.
  std::shared_ptr<UIViewController> screen(Owner& owner, const State& state) const {
    for (const auto& entry : entries_) {
      if (entry.state == state) return entry.open(owner);
    }
    return nullptr;
  }

 private:
  std::vector<Entry> entries_;
};
