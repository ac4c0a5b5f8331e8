#pragma once

// What the empty-documents view drives: its add-document button.
class DocumentsViewModel {
 public:
  virtual ~DocumentsViewModel() = default;
  virtual void addDocumentButtonTapped() = 0;
};
