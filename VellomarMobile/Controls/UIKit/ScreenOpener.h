#pragma once

#include <memory>

class UIViewController;

// How one screen opens another without reading the other's whole
// controller. A screen that others open has a small opener header under
// Screens/Shared/Openers, which every screen folder may read and which reads
// no screen, and which specialises `ScreenOpener` for it:
//
//   class DetailPhoneViewController;
//   class DetailPhoneViewModel;
//   template <>
//   struct ScreenOpener<DetailPhoneViewController> {
//     static std::shared_ptr<UIViewController> open(
//         const std::shared_ptr<DetailPhoneViewModel>& viewModel);
//   };
//
// and its controller's source defines `open` with makeViewController. The
// controller's own header includes its opener, so a source that has the
// whole controller can open it the same way.
template <class Screen>
struct ScreenOpener;

// The screen `Screen` over the view model, made through its opener.
template <class Screen, class Model>
std::shared_ptr<UIViewController> openScreen(const std::shared_ptr<Model>& viewModel) {
  return ScreenOpener<Screen>::open(viewModel);
}
