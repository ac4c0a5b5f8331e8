#pragma once

#include <memory>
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

// Follows a picker's search field: the picker's `currentSearch` becomes the
// term of its `searchInput` (see pickerSearchTerms), and every change of the
// term after the first, on the view-model queue, goes to `termChanged` with
// the picker. The picker is held weakly; the subscriptions are its notifier
// ones.
template <class Picker, class TermChanged>
void followPickerSearch(const std::shared_ptr<Picker>& picker, const AnyScheduler& debounceQueue,
                        TermChanged termChanged) {
  std::weak_ptr<Picker> weak = picker;
  pickerSearchTerms(picker->searchInput, debounceQueue, picker->viewModelQueue())
      .sink([weak](const std::string& term) {
        if (auto self = weak.lock()) self->currentSearch = term;
      })
      .store(picker->notifierSubscriptions);
  picker->currentSearch.publisher()
      .dropFirst()
      .receive(picker->viewModelQueue())
      .removeDuplicates()
      .sink([weak, termChanged](const std::string& term) {
        if (auto self = weak.lock()) termChanged(*self, term);
      })
      .store(picker->notifierSubscriptions);
}
