/*
 * Draws a record's custom fields as one card of rows and makes the screen that holds them. The
 * page's body() passes the view model's current data to Content, whose rows read each field's
 * title, text and link flag and send taps back to the field itself.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCustomFields/DetailCustomFieldsViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCustomFieldsCellViewModel.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailItemCellView.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"

AnyView DetailCustomFieldsView::body() const {
  return Content(viewModel_.get()->data);
}

AnyView DetailCustomFieldsView::Content::body() const {
  // The row closure keeps its own copy of this list, since a lazy stack may build a row after
  // body() has returned.
  const auto fields = data.fields;
  // Rows go by position; only the last one has no rule under it.
  AnyView rows =
      LazyVStack({.spacing = 0}, {ForEach(0, static_cast<int>(fields.size()), [fields](int i) {
                   const auto& field = fields[static_cast<std::size_t>(i)];
                   // With four fields, i = 3 gives 3 + 1 == 4, which marks the last row.
                   return AnyView(DetailCustomFieldCellView(
                                      field->title.get(), field->text.get(), field->isURL,
                                      static_cast<std::size_t>(i) + 1 == fields.size(),
                                      [field] { field->openLink(); }))
                       .accessibilityIdentifier("detail-custom-field-" + std::to_string(i));
                 })});
  // The font is set once on the whole stack and reaches the rows through the environment.
  AnyView card = cardView(rows.font(DeclarativeFonts::settingsOptionTitle()));
  return DetailSecondaryScreens::cardPage(data.sectionTitle, card);
}

std::shared_ptr<UIViewController> ScreenOpener<DetailCustomFieldsViewController>::open(
    const std::shared_ptr<DetailCustomFieldsViewModel>& viewModel) {
  return makeViewController<DetailCustomFieldsViewController>(viewModel);
}
