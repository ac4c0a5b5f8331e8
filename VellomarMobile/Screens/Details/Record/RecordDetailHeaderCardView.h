#pragma once

#include <memory>

#include "VellomarMobile/Controls/Detail/DetailHeaderCard/DetailHeaderCardView.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHeaderCardViewModel.h"

// The header card of a record screen: the paged screens' card over a
// record's header card view model, adding nothing to it. The screen binds
// the same card to each new view model its record's reload makes.
//
// Made with makeView<RecordDetailHeaderCardView>(viewModel).
class RecordDetailHeaderCardView : public DetailHeaderCardView<RecordDetailHeaderCardViewModel> {
  UI_TYPE_NAME(RecordDetailHeaderCardView)

 public:
  explicit RecordDetailHeaderCardView(
      std::shared_ptr<RecordDetailHeaderCardViewModel> viewModel = nullptr)
      : DetailHeaderCardView(std::move(viewModel)) {}
};
