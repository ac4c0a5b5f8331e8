/*
 * Turns a described card into views: makeDetailRow builds each row by its style, and
 * makeDetailCard collects the rows in a form section and then applies their hidden flags.
 */
#include "VellomarMobile/Controls/Detail/DetailCard.h"

#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Foundation/Translatable.h"

std::shared_ptr<UIView> makeDetailRow(const DetailRow& row) {
  std::shared_ptr<UIView> view;
  switch (row.style) {
    case DetailRowStyle::sideBySide:
      view = fluent(std::make_shared<UIStackView>())
                 .withAxis(NSLayoutConstraint::Axis::horizontal)
                 .withArrangedSubviews({sectionItemTitle(Translatable::localized(row.titleKey)),
                                        horizontalSpacer(), row.value})
                 .get();
      // The tap wraps the whole stack, so title and spacer react as well as the value; the wrapper
      // then becomes the row's view.
      if (row.action) view = actionTapOnView(view, row.action);
      break;
    case DetailRowStyle::field:
      view = entryTextView(Translatable::localized(row.titleKey), row.isMandatory, row.value,
                           row.action);
      break;
    case DetailRowStyle::value:
      view = row.action ? actionTapOnView(row.value, row.action) : row.value;
      break;
  }
  return view;
}

DetailCardViews makeDetailCard(const DetailCard& card) {
  DetailCardViews made;
  for (const auto& row : card.rows) made.rows.push_back(makeDetailRow(row));
  made.section =
      formSection(card.titleKey.empty() ? "" : Translatable::localized(card.titleKey), made.rows);
  // Hiding goes through the section, so it has to wait until the section exists. Hidden rows keep
  // their place in made.rows, which keeps row(i) in step with the description.
  for (std::size_t index = 0; index < card.rows.size(); ++index) {
    if (card.rows[index].isHidden) made.section->updateItem(made.rows[index], true);
  }
  return made;
}
