/*
 * Measures a view through a clear overlay whose geometry reader publishes the proxy's size as a
 * one-element list under a preference key. The three modifiers differ only in their key and in the
 * entry they build. The keys join lists through one shared helper, and the free functions wrap a
 * view in the matching modifier.
 */
#include "VellomarMobile/Controls/SwiftUI/SizeReader.h"

namespace {

template <class Value>
void append(Value& value, const std::function<Value()>& nextValue) {
  // The result is kept in a local because begin() and end() must come from the same vector; two
  // calls would give two separate temporaries. With [A] in value and [B, C] next, value becomes
  // [A, B, C].
  const Value next = nextValue();
  value.insert(value.end(), next.begin(), next.end());
}

// A clear overlay over the content that publishes `entry(size)` under Key.
template <class Key, class Entry>
AnyView measured(const AnyView& content, Entry entry) {
  return content.overlay(GeometryReader([entry = std::move(entry)](const GeometryProxy& proxy) {
                           return Color::clear().preference<Key>({entry(proxy.size())});
                         }),
                         Alignment::center());
}

}  // namespace

void SizeReaderPreferenceKey::reduce(Value& value, const std::function<Value()>& nextValue) {
  append(value, nextValue);
}

void CalendarSizeReaderPreferenceKey::reduce(Value& value,
                                             const std::function<Value()>& nextValue) {
  append(value, nextValue);
}

void DashboardSizeReaderPreferenceKey::reduce(Value& value,
                                              const std::function<Value()>& nextValue) {
  append(value, nextValue);
}

AnyView SizeReader::body(const AnyView& content) const {
  // The closure holds its own copy of the tag, so it does not depend on this modifier's lifetime.
  return measured<SizeReaderPreferenceKey>(content, [tag = tag](CGSize size) {
    return SizeReaderData{tag, size};
  });
}

AnyView CalendarSizeReader::body(const AnyView& content) const {
  return measured<CalendarSizeReaderPreferenceKey>(content, [](CGSize size) { return size; });
}

AnyView DashboardSizeReader::body(const AnyView& content) const {
  return measured<DashboardSizeReaderPreferenceKey>(content, [](CGSize size) { return size; });
}

AnyView sizeReader(const AnyView& view, std::string tag) {
  return view.modifier(SizeReader(std::move(tag)));
}

AnyView calendarSizeReader(const AnyView& view) {
  return view.modifier(CalendarSizeReader());
}

AnyView dashboardSizeReader(const AnyView& view) {
  return view.modifier(DashboardSizeReader());
}
