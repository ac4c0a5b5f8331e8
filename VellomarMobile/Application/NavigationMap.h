#pragma once

#include <functional>

class AwaitEmailLinkView;

// Where the declarative sign-in views go after asking for an e-mailed
// sign-in link, carried in their environment under `NavigationMap::Key`
// (`Environment<NavigationMap::Key> navigationMap{this};`). The default map
// has no destination.
struct NavigationMap {
  // Makes the wait-for-the-link view; empty when none is set.
  std::function<AwaitEmailLinkView()> destinationForEmailLinkRequest;

  struct Key {
    using Value = NavigationMap;
    static Value defaultValue() { return NavigationMap(); }
  };
};
