/*
 * Hands out one shared instance per controller: a getter builds its controller on the first call
 * and returns the same pointer afterwards. The document, image and API controllers are built with
 * a pointer to the root itself, so the root must already be owned by a `shared_ptr` when they are
 * first asked for; otherwise `shared_from_this()` throws `std::bad_weak_ptr`.
 */
#pragma once

#include <memory>

#include "Platform/Services/Keychain.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/API/ApolloController.h"
#include "VellomarMobile/Controllers/API/DocumentController.h"
#include "VellomarMobile/Controllers/API/ImageController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/LoggingController.h"

// A composition root for the facade: an in-memory keychain and the real
// controllers, each built on first use. `tearDown()` drops the controllers,
// which hold the root.
class FacadeTestRoot : public HasApolloController,
                       public HasDateController,
                       public HasDocumentController,
                       public HasImageController,
                       public HasKeyChainController,
                       public HasLoggingController,
                       public std::enable_shared_from_this<FacadeTestRoot> {
 public:
  std::shared_ptr<ApolloController> apolloController() override {
    if (!apollo_) apollo_ = std::make_shared<ApolloController>();
    return apollo_;
  }
  std::shared_ptr<DateController> dateController() override {
    if (!date_) date_ = std::make_shared<DateController>();
    return date_;
  }
  std::shared_ptr<DocumentController> documentController() override {
    if (!document_) document_ = std::make_shared<DocumentController>(shared_from_this());
    return document_;
  }
  std::shared_ptr<ImageController> imageController() override {
    if (!image_) image_ = std::make_shared<ImageController>(shared_from_this());
    return image_;
  }
  std::shared_ptr<KeyChainController> keyChainController() override {
    if (!keyChain_) keyChain_ = std::make_shared<KeyChainController>("facade.tests", keychain);
    return keyChain_;
  }
  std::shared_ptr<LoggingController> loggingController() override {
    if (!logging_) logging_ = std::make_shared<LoggingController>();
    return logging_;
  }
  std::shared_ptr<APIController> apiController() {
    if (!api_) api_ = std::make_shared<APIController>(shared_from_this());
    return api_;
  }

  // The GraphQL client maker from now on, in place of the real one.
  void useApolloController(std::shared_ptr<ApolloController> controller) {
    apollo_ = std::move(controller);
  }

  // Only the three controllers that were given the root are dropped; the others keep their state.
  // A getter called after this builds a new controller.
  void tearDown() {
    api_.reset();
    image_.reset();
    document_.reset();
  }

  // Declared public so that a test can read or seed what the key chain controller works on.
  // Replace it only before the first `keyChainController()` call, which passes this pointer on.
  std::shared_ptr<InMemoryKeychain> keychain = std::make_shared<InMemoryKeychain>();

 private:
  std::shared_ptr<ApolloController> apollo_;
  std::shared_ptr<DateController> date_;
  std::shared_ptr<DocumentController> document_;
  std::shared_ptr<ImageController> image_;
  std::shared_ptr<KeyChainController> keyChain_;
  std::shared_ptr<LoggingController> logging_;
  std::shared_ptr<APIController> api_;
};
