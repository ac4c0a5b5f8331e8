#pragma once

#include <string_view>

#include "VellomarMobile/Screens/Details/Record/RecordDetailKindViewController.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailTabs.h"

// The screen of a kind with the Details, Notes and Documents tabs alone,
// over its view model (`Model`), known by the kind's name
// ("JobDetailViewController"); RecordDetailOpeners.h names it for each such
// kind.
template <class Model>
class RecordDetailKindScreen : public RecordDetailKindViewController<typename Model::Kind> {
 public:
  static constexpr std::string_view kTypeName =
      recordTypeName<Model::Kind::keyName, "DetailViewController">.view();

  using RecordDetailKindViewController<typename Model::Kind>::RecordDetailKindViewController;

  std::string_view typeName() const override { return kTypeName; }
};
