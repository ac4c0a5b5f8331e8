#pragma once

#include <memory>
#include <utility>

#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Record/DetailSecondaryTitleBarView.h"

// The skills screen's title bar: "Skills" above the candidate's name.
//
// Made with makeView<DetailSkillsTitleBarView>(viewModel).
class DetailSkillsTitleBarView : public DetailSecondaryTitleBarView {
  UI_TYPE_NAME(DetailSkillsTitleBarView)

 public:
  explicit DetailSkillsTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
      : DetailSecondaryTitleBarView(std::move(viewModel),
                                    Translatable::localized("skills-detailview-title")) {}
};
