#pragma once

#include <memory>

#include "Platform/UI/CGGeometry.h"

class DetailHeaderCardViewDelegate;
class RecordDetailHeaderCardView;
class RecordDetailHeaderCardViewModel;
class UIView;

// How a record screen makes and refills its header card without reading
// the card's view (whose template and parts are most of what a screen
// would read); the card's source defines these.
struct RecordDetailHeaderCardOpener {
  // The card over the view model, made with makeView.
  static std::shared_ptr<RecordDetailHeaderCardView> make(
      const std::shared_ptr<RecordDetailHeaderCardViewModel>& viewModel);
  static std::shared_ptr<UIView> view(const std::shared_ptr<RecordDetailHeaderCardView>& card);
  static void setDelegate(RecordDetailHeaderCardView& card,
                          std::weak_ptr<DetailHeaderCardViewDelegate> delegate);
  // Binds the card to the view model and answers its height once laid out.
  static CGFloat bind(RecordDetailHeaderCardView& card,
                      const std::shared_ptr<RecordDetailHeaderCardViewModel>& viewModel);
};
