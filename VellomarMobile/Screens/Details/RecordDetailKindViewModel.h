#pragma once

#include <optional>
#include <variant>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailKind.h"
#include "VellomarMobile/Screens/Details/RecordDetailScreenViewModel.h"

// The screen of a kind (`Self`, see RecordDetailScreenViewModel): its
// Details, Notes and Documents tabs, its title, and a new header card and
// summary from the key of the record the Details tab has loaded.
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
  void updateHeaderCardView(
      const std::variant<SearchCandidate, SearchContact, SearchCompany, SearchJob>& key) override {
    if (const auto* own = std::get_if<SummaryOf<Kind>>(&key)) {
      const auto builder = this->viewModelBuilder();
      this->replaceHeader(((*builder).*Kind::headerCard)(*own),
                          builder->createSearchesItemViewModel(*own));
    }
  }
};
