#pragma once

#include <memory>

#include "Platform/DeclarativeUI/Representable.h"

// The platform's default indeterminate progress indicator: a medium
// spinner, turning, at its own size.
class ProgressView : public UIViewRepresentable {
 public:
  ProgressView() = default;

  std::shared_ptr<UIView> makeUIView(Context& context) const override;
  void updateUIView(UIView& view, Context& context) const override;
};
