#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "VellomarMobile/Application/ViewModel/ViewModelColorType.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/RecordDetailNames.h"
#include "VellomarMobile/Screens/Shared/Openers/RecordTabOpeners.h"

class CandidateDetailResumePageViewModel;
class DetailDocumentsPageViewController;
class RecordDetailNotesPageViewController;

// The thin types that name one record's tab: its view model (`Base` in
// the record's colour) and its controller (`Base` over that view model,
// known by the name `Name`).

template <class Base, ViewModelColorType Color>
class RecordTabViewModel : public Base {
 public:
  using Base::Base;
  std::optional<ViewModelColorType> viewModelColorType() const override { return Color; }
};

// A text written as a template argument: a type's name, a part of a key.
template <std::size_t Size>
struct RecordTabName {
  constexpr RecordTabName(const char (&text)[Size]) { std::copy_n(text, Size, value); }
  constexpr std::string_view view() const { return {value, Size - 1}; }
  char value[Size];
};

template <class Base, class ViewModel, RecordTabName Name>
class RecordTabViewController : public Base {
 public:
  static constexpr std::string_view kTypeName = Name.view();

  explicit RecordTabViewController(std::shared_ptr<ViewModel> viewModel)
      : Base(std::move(viewModel)) {}

  std::string_view typeName() const override { return kTypeName; }
};

// A kind's type name from its key name ("Job" from "job") followed by
// `Suffix`: "JobDetailNotesPageViewController".
template <RecordTabName KeyName, RecordTabName Suffix>
inline constexpr auto recordTypeName = [] {
  constexpr std::string_view kind = KeyName.view();
  constexpr std::string_view suffix = Suffix.view();
  char text[kind.size() + suffix.size() + 1]{};
  std::copy(suffix.begin(), suffix.end(), std::copy(kind.begin(), kind.end(), text));
  if (text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return RecordTabName(text);
}();

// The controllers of a kind's Notes and Documents tabs from its key name
// and colour alone, for the headers that name them without the kind's
// description (RecordTabOpeners.h).
template <RecordTabName KeyName, ViewModelColorType Color>
using RecordNotesTabControllerOf =
    RecordTabViewController<RecordDetailNotesPageViewController, RecordNotesPage<Color>,
                            recordTypeName<KeyName, "DetailNotesPageViewController">>;
template <RecordTabName KeyName, ViewModelColorType Color>
using RecordDocumentsTabControllerOf =
    RecordTabViewController<DetailDocumentsPageViewController, RecordDocumentsPage<Color>,
                            recordTypeName<KeyName, "DetailDocumentsPageViewController">>;

// The controllers of a kind's Notes and Documents tabs (see
// RecordDetailKind.h), each known by its own name
// (`<Kind>DetailNotesPageViewController`, `<Kind>DetailDocumentsPageViewController`).
template <class Kind>
using RecordNotesTabController = RecordNotesTabControllerOf<Kind::keyName, Kind::color>;
template <class Kind>
using RecordDocumentsTabController = RecordDocumentsTabControllerOf<Kind::keyName, Kind::color>;

// The candidate's Resume tab's opener, made in the Notes page's source
// (RecordDetailNotesPageViewController.cpp) beside every kind's Notes
// tab's; each kind's header declares its Notes and Documents tabs'.
extern template struct RecordTabOpener<
    RecordTabViewController<RecordDetailNotesPageViewController, CandidateDetailResumePageViewModel,
                            "CandidateDetailResumePageViewController">,
    CandidateDetailResumePageViewModel>;
