#pragma once

#include <string>

#include "Platform/Foundation/String.h"
#include "Platform/Reactive/Published.h"
#include "Platform/Reactive/PublisherTiming.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Configuration/Debounce.h"

// The search term of a picker's search field: the typed text once it has
// rested for `Debounce::defaultInterval` on the debounce queue, delivered
// on the view-model queue; a text of `Debounce::defaultMinSearchLength`
// characters or fewer (spaces count, nothing is trimmed) is no term, the
// empty text; an equal term in a row is dropped.
inline AnyPublisher<std::string, Never> pickerSearchTerms(Published<std::string>& typedText,
                                                          const AnyScheduler& debounceQueue,
                                                          const AnyScheduler& viewModelQueue) {
  return typedText.publisher()
      .debounce(Debounce::defaultInterval, debounceQueue)
      .receive(viewModelQueue)
      .map([](const std::string& text) {
        return characterCount(text) > static_cast<std::size_t>(Debounce::defaultMinSearchLength)
                   ? text
                   : std::string();
      })
      .removeDuplicates();
}
