#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/URL.h"
#include "VellomarMobile/Application/ViewModel/PresentingViewModel.h"
#include "VellomarMobile/Foundation/Translatable.h"

class ImageActionSheetPresenter;

// A view model's request to its screen about adding a document: showing the
// file picker; none when no part of the flow is to be shown.
enum class AddDocumentDisplayState : int { isShowingAddDocument };

// How a record screen adds a document: a menu sheet of three sources
// (camera, photo library, documents), then, once the user picked a file, the
// add-document form for that file and record. A view model adopts it as a
// base, naming itself:
//
//   class JobDetailViewModel : public MultiPageViewModel,
//                              public AddDocumentActionSheetViewModel<JobDetailViewModel> {...};
//
// and provides `viewModelBuilder()`, `addDocumentSubtitle()` (the record's
// name), `entityType()` (the record's kind) and the reactions to the three
// rows: `cameraActionTapped()`, `photoLibraryActionTapped()` and
// `documentActionTapped()`.
//
// `Sheet` shows the menu (ImageActionSheetPresenter: the image action sheet,
// which adds its own cancel button): made from its optional title, given one
// `Sheet::Action{title, icon, action}` per row with `add`, then shown with
// `show()`. The adopter's source includes the sheet's header and UIImage.h.
template <class Self, class Sheet = ImageActionSheetPresenter>
class AddDocumentActionSheetViewModel {
 public:
  // One row of the menu: its localisation key, its icon asset and what it calls.
  struct Row {
    const char* titleKey;
    const char* iconName;
    void (Self::*action)();
  };

  // The rows, in order.
  static constexpr std::array<Row, 3> addDocumentRows{{
      {"actionsheet-add-document-camera-action", "icon-camera", &Self::cameraActionTapped},
      {"actionsheet-add-document-photo-library-action", "icon-photo-library",
       &Self::photoLibraryActionTapped},
      {"actionsheet-add-document-documents-action", "icon-documents", &Self::documentActionTapped},
  }};

  // Shows the menu sheet over the current screen. Its rows keep this view
  // model alive for as long as the sheet exists; an icon that cannot be
  // loaded leaves its row without one.
  void openAddDocumentActionSheet() {
    // The icons' class as the sheet's rows name it (UIImage).
    using Icon = typename decltype(Sheet::Action::icon)::element_type;
    auto sheet = std::make_shared<Sheet>(
        std::optional<std::string>(Translatable::localized("actionsheet-add-document-title")));
    for (const Row& row : addDocumentRows) {
      auto self = std::static_pointer_cast<Self>(adopter().shared_from_this());
      sheet->add(typename Sheet::Action{Translatable::localized(row.titleKey),
                                        Icon::named(row.iconName),
                                        [self, action = row.action] { ((*self).*action)(); }});
    }
    sheet->show();
  }

  // The add-document form's view model for the picked file and this record,
  // presented by this view model. The form checks the file itself.
  auto createAddDocumentViewModel(const URL& fileURL) {
    auto builder = adopter().viewModelBuilder();
    auto subtitle = adopter().addDocumentSubtitle();
    auto type = adopter().entityType();
    return builder->createAddDocumentViewModel(subtitle, fileURL, type,
                                               asPresentingViewModel(adopter()));
  }

 protected:
  ~AddDocumentActionSheetViewModel() = default;

 private:
  Self& adopter() { return static_cast<Self&>(*this); }
};
