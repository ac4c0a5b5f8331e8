#pragma once

#include <cstddef>
#include <string>
#include <typeinfo>
#include <vector>

#include "Platform/DeclarativeUI/AnyView.h"

namespace declarative {
class ViewNode;
}

// A property that the view graph keeps or watches for as long as its view
// keeps its identity (`State`, `StateObject`, `ObservedObject`,
// `EnvironmentObject`, `Environment`).
class DynamicProperty {
 public:
  virtual ~DynamicProperty() = default;
  // Connects the property to the node that shows its owner; `slot` is the
  // property's place among its owner's properties.
  virtual void attach(declarative::ViewNode& node, std::size_t slot) const = 0;
};

// The owner of dynamic properties: a custom view or modifier. Properties
// name their owner when they are made (`State<int> count{this, 0};`), in
// declaration order. A copy of the owner has its own properties at the same
// places, sharing the storage of the original's.
class DynamicPropertyOwner {
 public:
  DynamicPropertyOwner() = default;
  DynamicPropertyOwner(const DynamicPropertyOwner& other) = default;
  DynamicPropertyOwner(DynamicPropertyOwner&& other) noexcept = default;
  // Assignment keeps the receiver's own properties (the members assign their values).
  DynamicPropertyOwner& operator=(const DynamicPropertyOwner&) { return *this; }
  DynamicPropertyOwner& operator=(DynamicPropertyOwner&&) noexcept { return *this; }
  virtual ~DynamicPropertyOwner() = default;

  // Internal: called by a property's constructor.
  void registerProperty(const DynamicProperty* property);
  // The registered properties of this object, in declaration order.
  std::vector<const DynamicProperty*> dynamicProperties() const;

 private:
  // Places of the properties, relative to this base object.
  std::vector<std::ptrdiff_t> offsets_;
};

// A custom declarative view: a value whose body is made of other views.
// Subclasses keep their inputs and dynamic properties as members, are copied
// freely and convert to AnyView where one is expected.
//
//   class CounterView : public View {
//    public:
//     explicit CounterView(std::string title) : title_(std::move(title)) {}
//     AnyView body() const override {
//       return HStack({Text(title_), Button("+", [count = count_] { count.set(count + 1); })});
//     }
//    private:
//     std::string title_;
//     State<int> count_{this, 0};
//   };
class View : public DynamicPropertyOwner {
 public:
  virtual AnyView body() const = 0;
  // The name of the view in tree dumps and test look-ups: the class name.
  std::string typeName() const;
};

// A reusable change of a view: `view.modifier(CardStyle())`. Its body gets
// the view it modifies.
class ViewModifier : public DynamicPropertyOwner {
 public:
  virtual AnyView body(const AnyView& content) const = 0;
  std::string typeName() const;
};

// The unqualified name of a C++ type, for dumps.
std::string demangledTypeName(const std::type_info& type);
