#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Platform/DeclarativeUI/Graph/ViewNode.h"
#include "Platform/DeclarativeUI/HostingView.h"
#include "Platform/DeclarativeUI/View.h"

// Helpers for tests of declarative screens: finding the evaluated views,
// touching them and reading them back. Kinds are the names of the views
// ("Text", "Button", "Toggle", "VStack", "frame", a custom view's class).
// Touches go through the hosting view's window (hit testing decides who
// gets them); state they change shows after the next main-loop turn.
namespace DeclarativeTesting {

using Node = std::shared_ptr<declarative::ViewNode>;

// Every node of the host's graph, the root first, depth first.
std::vector<Node> allNodes(HostingView& host);
std::vector<Node> findNodes(HostingView& host, std::string_view kind);
Node findNode(HostingView& host, std::string_view kind);
template <class V>
requires std::is_base_of_v<View, V> Node findView(HostingView& host) {
  return findNode(host, demangledTypeName(typeid(V)));
}
// The text views showing exactly `text`.
std::vector<Node> findTexts(HostingView& host, std::string_view text);
Node findText(HostingView& host, std::string_view text);
// The view marked with `accessibilityIdentifier(identifier)`.
Node findIdentifier(HostingView& host, std::string_view identifier);
// The node itself or its nearest ancestor of the kind, or null.
Node ancestor(const Node& node, std::string_view kind);
// The first node of the kind in the node's subtree, or null.
Node descendant(const Node& node, std::string_view kind);

// Taps the centre of the node's frame `count` times in a row. False when the
// host is in no window.
bool tap(HostingView& host, const Node& node, int count = 1);
// A finger put down at `from`, moved to `to` in steps and lifted (host
// coordinates).
bool drag(HostingView& host, CGPoint from, CGPoint to, int steps = 4);
// Taps the switch of a toggle (the Toggle node or one inside it).
bool flipToggle(HostingView& host, const Node& toggle);
// The value of a toggle's binding.
bool isOn(const Node& toggle);
// The text a text node shows ("" for other nodes).
std::string text(const Node& node);

// The graph as indented lines: each node's summary and frame.
std::string dumpTree(HostingView& host);

}  // namespace DeclarativeTesting
