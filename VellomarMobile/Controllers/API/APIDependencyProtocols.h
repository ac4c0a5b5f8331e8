#pragma once

#include <memory>

class ApolloController;
class DocumentController;
class ImageController;

// The composition root's accessors of the API layer's own controllers, in
// the style of the other `Has...` protocols: each exposes one lazily made
// controller of the root.

class HasApolloController {
 public:
  virtual ~HasApolloController() = default;
  virtual std::shared_ptr<ApolloController> apolloController() = 0;
};

class HasDocumentController {
 public:
  virtual ~HasDocumentController() = default;
  virtual std::shared_ptr<DocumentController> documentController() = 0;
};

class HasImageController {
 public:
  virtual ~HasImageController() = default;
  virtual std::shared_ptr<ImageController> imageController() = 0;
};
