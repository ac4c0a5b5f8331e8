#pragma once

#include <memory>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/RecordDetailNames.h"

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
// The Details tabs' are declared here, the Notes and Documents tabs' with
// their controllers' names (Screens/Details/Record/RecordDetailTabs.h), before
// any source makes them.
template <class Tab, class Model>
struct RecordTabOpener {
  static OpenedTab<Tab> open(const std::shared_ptr<Model>& viewModel);
};

// Each kind's Details tab's controller (`JobDetailHomePageViewController`),
// the one template over the kinds' descriptions
// (Screens/Details/Record/RecordDetailKindHomeController.h). Its opener is made in
// the kind's `...DetailHomeScreens.cpp`, where the kind's tab is complete:
// it hands the tab as its page to the kind's `openHome`, which makes the
// controller where the controller is complete and no kind's tab is
// (RecordDetailKindHomeController.cpp).
template <class Kind>
class RecordDetailKindHome;
template <class Kind, class Model>
struct RecordTabOpener<RecordDetailKindHome<Kind>, Model> {
  static OpenedTab<RecordDetailKindHome<Kind>> open(const std::shared_ptr<Model>& viewModel);
};
#define VELLOMAR_RECORD_HOME_TAB_OPENER(Type, key)                                          \
  using Type##DetailHomePageViewController = RecordDetailKindHome<struct Type##DetailKind>; \
  extern template struct RecordTabOpener<Type##DetailHomePageViewController,                \
                                         class Type##DetailHomePageViewModel>;
VELLOMAR_RECORD_KINDS(VELLOMAR_RECORD_HOME_TAB_OPENER)
#undef VELLOMAR_RECORD_HOME_TAB_OPENER
