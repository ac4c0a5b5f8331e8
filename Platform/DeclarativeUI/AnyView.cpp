/*
 * Builds view values, putting the empty description in place of a missing or null one when a view
 * is constructed.
 */
#include "Platform/DeclarativeUI/AnyView.h"

#include "Platform/DeclarativeUI/Graph/ViewNode.h"

AnyView::AnyView() : description_(declarative::emptyDescription()) {}

AnyView::AnyView(std::shared_ptr<const declarative::ViewDescription> description)
    : description_(description ? std::move(description) : declarative::emptyDescription()) {}

AnyView EmptyView() {
  return AnyView();
}
