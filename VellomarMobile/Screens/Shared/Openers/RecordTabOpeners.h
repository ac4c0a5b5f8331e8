#pragma once

#include <memory>

class UIViewController;

// A record screen's tab controller as made: as its own type, for the
// screen's accessors, and as the pager holds it.
template <class Tab>
struct OpenedTab {
  std::shared_ptr<Tab> tab;
  std::shared_ptr<UIViewController> controller;
};

// Makes a record screen's tab (`Tab`) over its view model, so that the
// screen's source reads neither the tab's controller nor its view model
// (see ScreenOpener.h for the secondary screens' openers).
// RecordDetailOpening.h defines `open`; the tab's own source makes it:
//
//   template struct RecordTabOpener<JobDetailHomePageViewController, JobDetailHomePageViewModel>;
//
// Each kind's header (Screens/Details/<Kind>/<Kind>DetailKind.h) declares
// its tabs' openers with its tabs' names, before any source makes them.
template <class Tab, class Model>
struct RecordTabOpener {
  static OpenedTab<Tab> open(const std::shared_ptr<Model>& viewModel);
};

// Each kind's Details tab's controller (`JobDetailHomePageViewController`,
// named in the kind's header), the one template over the kinds' descriptions
// (Screens/Details/Record/RecordDetailKindHome.h). Its opener is made in
// the kind's `...DetailHomeScreens.cpp`, where the kind's tab is complete:
// it hands the tab as its page to the kind's `openHome`, which makes the
// controller where the controller is complete and no kind's tab is
// (RecordKindHomeControllers.cpp).
template <class Kind>
class RecordDetailKindHome;
template <class Kind, class Model>
struct RecordTabOpener<RecordDetailKindHome<Kind>, Model> {
  static OpenedTab<RecordDetailKindHome<Kind>> open(const std::shared_ptr<Model>& viewModel);
};
