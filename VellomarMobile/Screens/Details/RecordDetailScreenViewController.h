#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"
#include "VellomarMobile/Screens/Details/RecordDetailKind.h"
#include "VellomarMobile/Screens/Details/RecordDetailNotesPageViewController.h"
#include "VellomarMobile/Screens/Details/RecordDetailViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/RecordDetailOpeners.h"

// A record screen's controller (see RecordDetailViewController) over its
// Details, Notes and Documents tab controllers (`Home`, `Notes`,
// `Documents`), each made on first use from its tab's view model. The
// record's screen names the tabs' titles and lists its tab controllers.
// Main thread only.
template <class ViewModel, class Home, class Notes, class Documents>
class RecordDetailScreenViewController : public RecordDetailViewController<ViewModel> {
 public:
  using RecordDetailViewController<ViewModel>::RecordDetailViewController;

  const std::shared_ptr<Home>& homeController() {
    return tab(homeController_, this->viewModel->homeViewModel);
  }
  const std::shared_ptr<Notes>& notesController() {
    return tab(notesController_, this->viewModel->notesViewModel);
  }
  const std::shared_ptr<Documents>& documentsController() {
    return tab(documentsController_, this->viewModel->documentsViewModel);
  }

 protected:
  // The tab's controller, made over its view model the first time.
  template <class Tab, class Model>
  static const std::shared_ptr<Tab>& tab(std::shared_ptr<Tab>& made,
                                         const std::shared_ptr<Model>& model) {
    if (!made) made = makeViewController<Tab>(model);
    return made;
  }

 private:
  std::shared_ptr<Home> homeController_;
  std::shared_ptr<Notes> notesController_;
  std::shared_ptr<Documents> documentsController_;
};

// A kind's type name from its key name ("Job" from "job") followed by
// `Suffix`: "JobDetailNotesPageViewController".
template <class Kind, RecordTabName Suffix>
inline constexpr auto recordTypeName = [] {
  constexpr std::string_view kind = Kind::keyName.view();
  constexpr std::string_view suffix = Suffix.view();
  char text[kind.size() + suffix.size() + 1]{};
  std::copy(suffix.begin(), suffix.end(), std::copy(kind.begin(), kind.end(), text));
  if (text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return RecordTabName(text);
}();

// The controllers of a kind's Notes and Documents tabs (see
// RecordDetailKind.h), each known by its own name
// (`<Kind>DetailNotesPageViewController`, `<Kind>DetailDocumentsPageViewController`).
template <class Kind>
using RecordNotesTabController =
    RecordTabViewController<RecordDetailNotesPageViewController, RecordNotesTab<Kind>,
                            recordTypeName<Kind, "DetailNotesPageViewController">>;
template <class Kind>
using RecordDocumentsTabController =
    RecordTabViewController<DetailDocumentsPageViewController, RecordDocumentsTab<Kind>,
                            recordTypeName<Kind, "DetailDocumentsPageViewController">>;

// The screen of a kind (see RecordDetailKind.h) over its Details, Notes
// and Documents tab controllers (`Notes`, `Documents`), with the kind's
// tab titles. A kind with further tabs lists their controllers itself.
template <class Kind, class Notes, class Documents>
class RecordDetailKindViewController
    : public RecordDetailScreenViewController<typename Kind::Screen, typename Kind::HomeController,
                                              Notes, Documents> {
 public:
  using Base = RecordDetailScreenViewController<typename Kind::Screen,
                                                typename Kind::HomeController, Notes, Documents>;
  using Controllers = typename Base::Controllers;
  using Base::Base;

  std::vector<std::string> tabTitleKeys() const override {
    return RecordKindKeys<Kind>::tabTitles();
  }
  Controllers controllers() override {
    return {this->homeController(), this->notesController(), this->documentsController()};
  }
};
