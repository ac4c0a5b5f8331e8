#pragma once

#include <string>
#include <vector>

#include "VellomarMobile/Screens/Details/Record/RecordDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailScreenViewController.h"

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
