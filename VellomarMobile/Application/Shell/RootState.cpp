/*
 * Equality tests the variant case first, and that lets the visitor read the other state with
 * std::get without a throw.
 */
#include "VellomarMobile/Application/Shell/RootState.h"

bool operator==(const RootState& a, const RootState& b) {
  if (a.value.index() != b.value.index()) return false;
  return std::visit(
      [&b](const auto& state) {
        using State = std::decay_t<decltype(state)>;
        if constexpr (std::is_same_v<State, RootState::None>) {
          return true;
        } else {
          return state.viewModel == std::get<State>(b.value).viewModel;
        }
      },
      a.value);
}
