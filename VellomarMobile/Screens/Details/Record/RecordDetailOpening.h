#pragma once

#include <memory>

#include "Platform/UI/UIViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/RecordDetailOpeners.h"
#include "VellomarMobile/Screens/Shared/Openers/RecordTabOpeners.h"

// How a record kind's opener makes its screen, and a tab's opener its tab;
// only the source of the screen or the tab reads it, with the controller
// complete there, and makes the opener:
//
//   template struct RecordDetailOpener<JobDetailViewController, JobDetailViewModel>;
template <class Screen, class Model>
std::shared_ptr<UIViewController> RecordDetailOpener<Screen, Model>::open(
    const std::shared_ptr<Model>& viewModel) {
  return makeViewController<Screen>(viewModel);
}

// A tab's controller made over its view model.
template <class Tab, class Model>
OpenedTab<Tab> openedTab(const std::shared_ptr<Model>& viewModel) {
  auto tab = makeViewController<Tab>(viewModel);
  return {tab, tab};
}

template <class Tab, class Model>
OpenedTab<Tab> RecordTabOpener<Tab, Model>::open(const std::shared_ptr<Model>& viewModel) {
  return openedTab<Tab>(viewModel);
}

// A Details tab's opener hands the kind's tab, as its page, to the kind's
// `openHome` (RecordKindHomeControllers.cpp).
template <class Kind, class Model>
OpenedTab<RecordDetailKindHome<Kind>> RecordTabOpener<RecordDetailKindHome<Kind>, Model>::open(
    const std::shared_ptr<Model>& viewModel) {
  return Kind::openHome(viewModel);
}
