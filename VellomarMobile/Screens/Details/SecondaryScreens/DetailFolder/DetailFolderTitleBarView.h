#pragma once

#include <memory>
#include <utility>

#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Record/DetailSecondaryTitleBarView.h"

// The folder screen's title bar: "Folders" above the record's name.
//
// Made with makeView<DetailFolderTitleBarView>(viewModel).
class DetailFolderTitleBarView : public DetailSecondaryTitleBarView {
  UI_TYPE_NAME(DetailFolderTitleBarView)

 public:
  explicit DetailFolderTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
      : DetailSecondaryTitleBarView(std::move(viewModel),
                                    Translatable::localized("folders-detailview-title")) {}
};
