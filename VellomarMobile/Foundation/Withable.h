#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "Platform/Dispatch/NSObject.h"

// Makes and configures a platform object in one expression, so a lazily
// built view is set up where it is declared:
//
//   scrollView_ = with(std::make_shared<UIScrollView>(), [](UIScrollView& scroll) {
//     scroll.setShowsVerticalScrollIndicator(false);
//   });
//
// `configure` runs once, at once, and is not kept; the result is the very
// object it was given. Only platform objects (NSObject and below) take it.
template <std::derived_from<NSObject> Object, std::invocable<Object&> Configure>
std::shared_ptr<Object> with(std::shared_ptr<Object> object, Configure&& configure) {
  std::forward<Configure>(configure)(*object);
  return object;
}
