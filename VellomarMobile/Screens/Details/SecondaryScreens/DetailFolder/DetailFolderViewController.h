#pragma once

#include <memory>

#include "Platform/UI/UIView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailFolder/DetailFolderTitleBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailFolderOpener.h"

// The folder screen of a record: not available yet, it shows the
// coming-soon panel below the title bar, with the record's Call bar and
// floating actions as every secondary screen has them.
//
// Made with makeViewController<DetailFolderViewController>(viewModel) and
// pushed by the record's Details tab.
class DetailFolderViewController
    : public DetailSecondaryViewController<DetailFolderViewModel, DetailFolderTitleBarView> {
  UI_TYPE_NAME(DetailFolderViewController)

 public:
  using DetailSecondaryViewController::DetailSecondaryViewController;

  void viewDidLoad() override;

  // The coming-soon panel, made when the view loads.
  const std::shared_ptr<UIView>& emptyView() const { return emptyView_; }

 private:
  std::shared_ptr<UIView> emptyView_;
};
