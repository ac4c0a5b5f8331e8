#pragma once

#include <memory>
#include <utility>

#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Record/DetailSecondaryTitleBarView.h"

// The company terms screen's title bar: "Company Terms" above the company's name.
//
// Made with makeView<DetailCompanyTermsTitleBarView>(viewModel).
class DetailCompanyTermsTitleBarView : public DetailSecondaryTitleBarView {
  UI_TYPE_NAME(DetailCompanyTermsTitleBarView)

 public:
  explicit DetailCompanyTermsTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
      : DetailSecondaryTitleBarView(std::move(viewModel),
                                    Translatable::localized("companyterms-detailview-title")) {}
};
