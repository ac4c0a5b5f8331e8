#pragma once

#include <optional>
#include <variant>

#include "VellomarMobile/Screens/Details/Record/RecordDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailScreenViewModel.h"

// The screen of a kind (`Self`, see RecordDetailScreenViewModel): its
// Details, Notes and Documents tabs, its title, and a new header card and
// summary from the key of the record the Details tab has loaded.
//
// It names its tabs' view models, the builders and the record keys
// without their headers: a source that makes the screen (its constructor
// and virtual members are made there) includes the kind's Details tab
// (`<Kind>DetailHomePageViewModel.h`), DetailDocumentsPageViewModel.h,
// ViewModelBuilder.h, SearchRecordKeys.h, the record summary
// (SearchesItemViewModel.h) and the task record (TaskPrimaryRecord.h).
template <class Self, class KindType>
class RecordDetailKindViewModel
    : public RecordDetailScreenViewModel<Self, typename KindType::Home, RecordNotesTab<KindType>,
                                         RecordDocumentsTab<KindType>> {
 public:
  using Kind = KindType;
  using Screen = RecordDetailScreenViewModel<Self, typename Kind::Home, RecordNotesTab<Kind>,
                                             RecordDocumentsTab<Kind>>;
  static constexpr const char* titleKey = RecordKindKeys<Kind>::title;

  using Screen::Screen;

  std::optional<ViewModelColorType> viewModelColorType() const override { return Kind::color; }

  // A new header card and summary for a loaded record of this kind.
  void updateHeaderCardView(const RecordDetailViewModel::LoadedKey& key) override {
    // Read through the dependent base's name of the key, so that the keys
    // are complete only where the screen is made.
    const typename Screen::LoadedKey& loaded = key;
    if (const auto* own = std::get_if<SummaryOf<Kind>>(&loaded)) {
      const auto builder = this->viewModelBuilder();
      this->replaceHeader(((*builder).*recordHeaderCard<Kind>())(*own),
                          builder->createSearchesItemViewModel(*own));
    }
  }
};
