/*
 * Compares two action-sheet options, first by kind and then by the contents of their shared items.
 */
#include "VellomarMobile/Models/Shared/ActionSheetOption.h"

namespace {

// Two shared items hold the same values; two missing items are equal too.
template <class Item>
bool sameItem(const std::shared_ptr<Item>& lhs, const std::shared_ptr<Item>& rhs) {
  // With either pointer null, the answer is whether both are, so the dereference below sees two
  // real items.
  if (!lhs || !rhs) return !lhs && !rhs;
  return *lhs == *rhs;
}

}  // namespace

bool operator==(const ActionSheetOption& lhs, const ActionSheetOption& rhs) {
  // Past this check both sides hold the same alternative, so the std::get calls cannot throw.
  if (lhs.value.index() != rhs.value.index()) return false;
  if (const auto* email = std::get_if<ActionSheetOption::email>(&lhs.value)) {
    return sameItem(email->item, std::get<ActionSheetOption::email>(rhs.value).item);
  }
  if (const auto* call = std::get_if<ActionSheetOption::call>(&lhs.value)) {
    return sameItem(call->item, std::get<ActionSheetOption::call>(rhs.value).item);
  }
  if (const auto* contact = std::get_if<ActionSheetOption::contactMethod>(&lhs.value)) {
    return sameItem(contact->item, std::get<ActionSheetOption::contactMethod>(rhs.value).item);
  }
  return true;
}
