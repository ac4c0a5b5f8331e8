#pragma once

#include <memory>

#include "Platform/UI/UIViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/RecordDetailOpeners.h"

// How a record kind's opener makes its screen; only the kind's controller
// source reads it, with the screen complete there, and makes the opener:
//
//   template struct RecordDetailOpener<JobDetailViewController, JobDetailViewModel>;
template <class Screen, class Model>
std::shared_ptr<UIViewController> RecordDetailOpener<Screen, Model>::open(
    const std::shared_ptr<Model>& viewModel) {
  return makeViewController<Screen>(viewModel);
}
