/*
 * Builds, upcasts, wires and binds the record header card in the one source that includes its full
 * view type, so callers need only forward declarations.
 */
#include "VellomarMobile/Screens/Details/Record/RecordDetailHeaderCardOpener.h"

#include <utility>

#include "VellomarMobile/Screens/Details/Record/RecordDetailHeaderCardView.h"

std::shared_ptr<RecordDetailHeaderCardView> RecordDetailHeaderCardOpener::make(
    const std::shared_ptr<RecordDetailHeaderCardViewModel>& viewModel) {
  return makeView<RecordDetailHeaderCardView>(viewModel);
}

std::shared_ptr<UIView> RecordDetailHeaderCardOpener::view(
    const std::shared_ptr<RecordDetailHeaderCardView>& card) {
  return card;
}

void RecordDetailHeaderCardOpener::setDelegate(
    RecordDetailHeaderCardView& card, std::weak_ptr<DetailHeaderCardViewDelegate> delegate) {
  card.setDelegate(std::move(delegate));
}

CGFloat RecordDetailHeaderCardOpener::bind(
    RecordDetailHeaderCardView& card,
    const std::shared_ptr<RecordDetailHeaderCardViewModel>& viewModel) {
  // Binding comes first: the height returned is read from the bounds after the new view model is
  // in place.
  card.bind(viewModel);
  return card.bounds().height();
}
