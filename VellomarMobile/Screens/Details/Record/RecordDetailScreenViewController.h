#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "VellomarMobile/Screens/Details/Record/RecordDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/RecordDetailOpeners.h"
#include "VellomarMobile/Screens/Shared/Openers/RecordTabOpeners.h"

// A record screen's controller (see RecordDetailViewController) over its
// Details, Notes and Documents tab controllers (`Home`, `Notes`,
// `Documents`), each made on first use from its tab's view model through
// its tab's opener (RecordTabOpeners.h), so that the screen's source reads
// no tab. The record's screen names the tabs' titles and lists its tab
// controllers. Main thread only.
template <class ViewModel, class Home, class Notes, class Documents>
class RecordDetailScreenViewController : public RecordDetailViewController<ViewModel> {
 public:
  using RecordDetailViewController<ViewModel>::RecordDetailViewController;

  const std::shared_ptr<Home>& homeController() { return homeTab().tab; }
  const std::shared_ptr<Notes>& notesController() { return notesTab().tab; }
  const std::shared_ptr<Documents>& documentsController() { return documentsTab().tab; }

 protected:
  const OpenedTab<Home>& homeTab() { return tab(home_, this->viewModel->homeViewModel); }
  const OpenedTab<Notes>& notesTab() { return tab(notes_, this->viewModel->notesViewModel); }
  const OpenedTab<Documents>& documentsTab() {
    return tab(documents_, this->viewModel->documentsViewModel);
  }

  // The tab's controller, made over its view model the first time.
  template <class Tab, class Model>
  static const OpenedTab<Tab>& tab(OpenedTab<Tab>& made, const std::shared_ptr<Model>& model) {
    // Asks the untyped pointer: asking the typed one would look for
    // operators in the tab's class, which is incomplete here.
    if (!made.controller) made = RecordTabOpener<Tab, Model>::open(model);
    return made;
  }

 private:
  OpenedTab<Home> home_;
  OpenedTab<Notes> notes_;
  OpenedTab<Documents> documents_;
};
