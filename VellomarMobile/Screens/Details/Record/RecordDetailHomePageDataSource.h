#pragma once

#include <string>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePageViewModel.h"

// A Details tab's table source: the tab's list states of cards, one cell
// class per kind of card.
class RecordDetailHomePageDataSource
    : public DetailPageDataSource<DetailCellViewModelContainer, DetailHomePageFilter, std::string> {
 public:
  using DetailPageDataSource::DetailPageDataSource;
};
