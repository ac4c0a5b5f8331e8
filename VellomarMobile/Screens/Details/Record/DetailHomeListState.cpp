/*
 * Forwards reads, writes and subscriptions to the one Published value it holds, which starts as
 * none and reports to the given owner.
 */
#include "VellomarMobile/Screens/Details/Record/DetailHomeListState.h"

#include <utility>

#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Application/SearchState.h"

DetailHomeListState::DetailHomeListState(ObservableObject* owner)
    : state_(std::make_unique<Published<DetailHomeSearchState>>(owner,
                                                                DetailHomeSearchState::none{})) {}

// Defaulted here, where Published is complete: std::unique_ptr cannot delete a type that is only
// declared.
DetailHomeListState::~DetailHomeListState() = default;

DetailHomeSearchState DetailHomeListState::get() const {
  return state_->get();
}

DetailHomeListState& DetailHomeListState::operator=(DetailHomeSearchState state) {
  state_->set(std::move(state));
  return *this;
}

AnyPublisher<DetailHomeSearchState, Never> DetailHomeListState::publisher() const {
  return state_->publisher();
}
