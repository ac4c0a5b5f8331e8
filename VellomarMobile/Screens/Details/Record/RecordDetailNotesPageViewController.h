#pragma once

#include <memory>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"

class EmptyComingSoonView;

// A record's Notes tab: the coming-soon panel, centred a little above the
// page's middle and kept below the tallest header card seen so far. It has
// no table, does not refresh and reports no scrolling.
//
// Made with makeViewController<Page>(viewModel) by the record screens.
class RecordDetailNotesPageViewController : public DetailPageViewController<DetailPageViewModel> {
  UI_TYPE_NAME(RecordDetailNotesPageViewController)

 public:
  using DetailPageViewController::DetailPageViewController;

  const std::shared_ptr<EmptyComingSoonView>& emptyView();

  void bind() override;
  void viewDidLoad() override;

 private:
  std::shared_ptr<EmptyComingSoonView> emptyView_;
};
