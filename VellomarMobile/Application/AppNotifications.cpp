#include "VellomarMobile/Application/AppNotifications.h"

namespace AppNotifications {

const Notification::Name& didSwipeBackToHome() {
  static const Notification::Name name{"didSwipeBackToHome"};
  return name;
}

const Notification::Name& taskAdded() {
  static const Notification::Name name{"taskAdded"};
  return name;
}

const Notification::Name& taskUpdated() {
  static const Notification::Name name{"taskUpdated"};
  return name;
}

const Notification::Name& taskCompletion() {
  static const Notification::Name name{"taskCompletion"};
  return name;
}

const Notification::Name& taskDeletion() {
  static const Notification::Name name{"taskDeletion"};
  return name;
}

const Notification::Name& updateRecentRecords() {
  static const Notification::Name name{"updateRecentRecords"};
  return name;
}

}  // namespace AppNotifications
