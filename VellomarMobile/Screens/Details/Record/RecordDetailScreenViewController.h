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

// The screen of a kind (see RecordDetailKind.h) over its Details, Notes
// and Documents tab controllers (`Notes`, `Documents`), with the kind's
// tab titles. A kind with further tabs lists their controllers itself.
template <class Kind, class Notes = RecordNotesTabController<Kind>,
          class Documents = RecordDocumentsTabController<Kind>>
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
    return {this->homeTab().controller, this->notesTab().controller,
            this->documentsTab().controller};
  }
};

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
