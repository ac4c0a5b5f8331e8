#pragma once

#include <memory>

#include "VellomarMobile/Screens/Details/RecordDetailViewController.h"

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
