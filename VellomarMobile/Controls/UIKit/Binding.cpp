#include "VellomarMobile/Controls/UIKit/Binding.h"

#include "Platform/UI/UILabel.h"

namespace binding_detail {

AnyCancellable bindText(const AnyPublisher<std::string, Never>& text, std::weak_ptr<UILabel> label,
                        const AnyScheduler& on) {
  return text.receive(on).sink([label = std::move(label)](const std::string& value) {
    if (auto alive = label.lock()) alive->setText(value);
  });
}

}  // namespace binding_detail
