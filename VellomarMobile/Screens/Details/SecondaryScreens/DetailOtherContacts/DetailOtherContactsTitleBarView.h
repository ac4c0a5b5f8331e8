#pragma once

#include <memory>
#include <utility>

#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Record/DetailSecondaryTitleBarView.h"

// The other contacts screen's title bar: "Other Contacts" above the job's title.
//
// Made with makeView<DetailOtherContactsTitleBarView>(viewModel).
class DetailOtherContactsTitleBarView : public DetailSecondaryTitleBarView {
  UI_TYPE_NAME(DetailOtherContactsTitleBarView)

 public:
  explicit DetailOtherContactsTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
      : DetailSecondaryTitleBarView(std::move(viewModel),
                                    Translatable::localized("other-contacts-detailview-title")) {}
};
