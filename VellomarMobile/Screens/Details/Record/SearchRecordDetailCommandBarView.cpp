/*
 * Sets up the shared command bar with localized captions and icons for call and note, and decides
 * its visibility again each time a model is bound.
 */
#include "VellomarMobile/Screens/Details/Record/SearchRecordDetailCommandBarView.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Foundation/Translatable.h"

SearchRecordDetailCommandBarView::SearchRecordDetailCommandBarView(
    std::shared_ptr<DetailCommandBarViewModel> viewModel)
    : DetailCommandBarView(std::move(viewModel), Translatable::localized("commandbar-call"),
                           "icon_phone", Translatable::localized("commandbar-note"), "icon_note") {}

void SearchRecordDetailCommandBarView::bind(std::shared_ptr<DetailCommandBarViewModel> model) {
  // Copied rather than moved, because the next statement still reads `model`.
  DetailCommandBarView::bind(model);
  // Testing for null first keeps the number from being read through a null model.
  setHidden(!model || model->commandBarContactNumber().empty());
}
