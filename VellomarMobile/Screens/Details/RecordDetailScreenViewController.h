#pragma once

#include <memory>
#include <string>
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

// The controllers of a kind's Notes and Documents tabs (see
// RecordDetailKind.h), each known by its own name.
template <class Kind, RecordTabName Name>
using RecordNotesTabController =
    RecordTabViewController<RecordDetailNotesPageViewController, RecordNotesTab<Kind>, Name>;
template <class Kind, RecordTabName Name>
using RecordDocumentsTabController =
    RecordTabViewController<DetailDocumentsPageViewController, RecordDocumentsTab<Kind>, Name>;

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
    return {Kind::tabTitleKeys.begin(), Kind::tabTitleKeys.end()};
  }
  Controllers controllers() override {
    return {this->homeController(), this->notesController(), this->documentsController()};
  }
};
