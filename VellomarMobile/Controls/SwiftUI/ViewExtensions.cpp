/*
 * Closes the keyboard through the responder chain, and reports a view's size to a callback by way
 * of a preference set in its background.
 */
#include "VellomarMobile/Controls/SwiftUI/ViewExtensions.h"

#include "Platform/UI/UIApplication.h"

void hideKeyboard() {
  UIApplication::shared()->sendAction(&UIResponder::resignFirstResponder);
}

// Keeps the value already gathered and never calls nextValue, so sizes are not combined.
void SizePreferenceKey::reduce(Value&, const std::function<Value()>&) {}

AnyView readSize(const AnyView& view, std::function<void(const CGSize&)> onChange) {
  return view
      .background(GeometryReader([](const GeometryProxy& proxy) {
                    return Color::clear().preference<SizePreferenceKey>(proxy.size());
                  }),
                  Alignment::center())
      .onPreferenceChange<SizePreferenceKey>(std::move(onChange));
}
