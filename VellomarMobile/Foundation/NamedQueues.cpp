/*
 * Supplies the app's dispatch queues as type-erased schedulers: the main queue for view models,
 * and labelled queues with a chosen quality of service for other work.
 */
#include "VellomarMobile/Foundation/NamedQueues.h"

namespace {
AnySchedulerOf<DispatchQueue> serialQueue(const char* label, DispatchQoS qos) {
  // Constructs a queue on each call; the label is no lookup key. Work that must run in order has
  // to share one returned scheduler.
  return AnyScheduler(DispatchQueue(label, qos));
}
}  // namespace

AnySchedulerOf<DispatchQueue> NamedQueues::viewModelQueue() {
  return AnyScheduler(DispatchQueue::main());
}
AnySchedulerOf<DispatchQueue> NamedQueues::debounceQueue() {
  return serialQueue("Debounce", DispatchQoS::unspecified);
}
AnySchedulerOf<DispatchQueue> NamedQueues::apiQueue() {
  return serialQueue("API", DispatchQoS::userInitiated);
}
AnySchedulerOf<DispatchQueue> NamedQueues::apiDelegateQueue() {
  return serialQueue("APIDelegate", DispatchQoS::userInitiated);
}
AnySchedulerOf<DispatchQueue> NamedQueues::documentQueue() {
  return serialQueue("Documents", DispatchQoS::utility);
}
AnySchedulerOf<DispatchQueue> NamedQueues::imageQueue() {
  return serialQueue("Images", DispatchQoS::utility);
}
AnySchedulerOf<DispatchQueue> NamedQueues::imageDelegateQueue() {
  return serialQueue("ImagesDelegate", DispatchQoS::utility);
}
