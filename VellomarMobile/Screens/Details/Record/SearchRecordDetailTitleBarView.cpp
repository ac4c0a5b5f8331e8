/*
 * Supplies the base title bar with its content while the base is being constructed.
 */
#include "VellomarMobile/Screens/Details/Record/SearchRecordDetailTitleBarView.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Foundation/Translatable.h"

// A null view model and one without a title both give an empty title. The pointer is copied to the
// base because the same argument list also reads it.
SearchRecordDetailTitleBarView::SearchRecordDetailTitleBarView(
    std::shared_ptr<DetailTitleBarViewModel> viewModel)
    : DetailActionTitleBarView(
          viewModel, DetailActionTitleBar{
                         std::nullopt, viewModel ? viewModel->titleBar().value_or("") : "", ""}) {}
