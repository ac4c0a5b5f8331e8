/*
 * Builds the label binding on bindValues() here, where UILabel is a complete type; the header only
 * forward-declares it.
 */
#include "VellomarMobile/Controls/UIKit/Binding.h"

#include "Platform/UI/UILabel.h"

namespace binding_detail {

AnyCancellable bindText(const AnyPublisher<std::string, Never>& text, std::weak_ptr<UILabel> label,
                        const AnyScheduler& on) {
  return bindValues<std::string, UILabel>(
      text, std::move(label),
      [](UILabel& alive, const std::string& value) { alive.setText(value); }, on);
}

}  // namespace binding_detail
