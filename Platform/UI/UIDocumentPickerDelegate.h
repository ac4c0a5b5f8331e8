#pragma once

#include <vector>

#include "Platform/Foundation/URL.h"

class UIDocumentPickerViewController;

// Hears what the user picked. Called on the main thread after the sheet
// has gone.
class UIDocumentPickerDelegate {
 public:
  virtual ~UIDocumentPickerDelegate() = default;
  virtual void documentPickerDidPickDocumentsAt(UIDocumentPickerViewController&,
                                                const std::vector<URL>& /*urls*/) {}
  virtual void documentPickerWasCancelled(UIDocumentPickerViewController&) {}
};
