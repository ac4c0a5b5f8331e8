/*
 * Connects the dynamic properties of views to their node: a property keeps its storage in a
 * numbered slot, and a change reaches the node through a weak pointer that asks it to update.
 */
#include "Platform/DeclarativeUI/Graph/ViewGraph.h"
#include "Platform/DeclarativeUI/Graph/ViewNode.h"
#include "Platform/DeclarativeUI/State.h"
#include "Platform/Dispatch/DispatchQueue.h"

namespace declarative {

namespace {

// A node's subscription to an observable object's announcements.
struct Observation {
  const ObservableObject* object = nullptr;
  AnyCancellable cancellable;
};

}  // namespace

std::shared_ptr<void>& propertySlot(ViewNode& node, std::size_t slot) {
  return node.properties()[slot];
}

std::weak_ptr<ViewNode> weakNode(ViewNode& node) {
  return node.weak_from_this();
}

void invalidate(const std::weak_ptr<ViewNode>& node) {
  // Off the main thread the call posts itself to the main queue, so the graph is touched on the
  // main thread alone.
  if (!DispatchQueue::isMainThread()) {
    DispatchQueue::main().async([node] { invalidate(node); });
    return;
  }
  if (auto strong = node.lock()) {
    strong->graph().noteTransaction(currentTransaction());
    strong->invalidate();
  }
}

const EnvironmentValues& environmentOf(const ViewNode& node) {
  return node.context().environment;
}

void observe(ViewNode& node, std::size_t slot, const std::shared_ptr<ObservableObject>& object) {
  auto& stored = propertySlot(node, slot);
  // Slots are untyped, so a slot used here must hold nothing but an Observation.
  const auto existing = std::static_pointer_cast<Observation>(stored);
  // Attaching the same object again keeps its subscription.
  if (existing && existing->object == object.get()) return;
  if (!object) {
    stored.reset();
    return;
  }
  auto observation = std::make_shared<Observation>();
  observation->object = object.get();
  observation->cancellable =
      object->objectWillChange.sink([weak = weakNode(node)](const Void&) { invalidate(weak); });
  stored = std::move(observation);
}

}  // namespace declarative
