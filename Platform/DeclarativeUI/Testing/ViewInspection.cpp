/*
 * Searches flatten the host's current node graph into a list, parents before their children, and
 * filter it by kind, text or identifier; single-result lookups take the first match in that order.
 * Touches start from a node's frame, which is converted to window coordinates and handed to the
 * simulated finger. The window is laid out before a touch, whereas searches and dumps read the
 * graph as it stands. Nothing is cached between calls, so each search walks the graph again.
 */
#include "Platform/DeclarativeUI/Testing/ViewInspection.h"

#include "Platform/DeclarativeUI/Graph/ControlDescriptions.h"
#include "Platform/DeclarativeUI/Graph/ViewGraph.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIWindow.h"

namespace DeclarativeTesting {

namespace {

// Requires a non-null node. Adding a node ahead of its children makes the outermost match come
// first.
void collect(const Node& node, std::vector<Node>& out) {
  out.push_back(node);
  for (const auto& child : node->children()) collect(child, out);
}

void dump(const Node& node, int depth, std::string& out) {
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += node->summary() + " " + node->globalFrame().description() + "\n";
  for (const auto& child : node->children()) dump(child, depth + 1, out);
}

// Brings the host's window up to date, so frames are current.
UIWindow* settledWindow(HostingView& host) {
  UIWindow* window = host.window();
  if (window) window->layoutIfNeeded();
  return window;
}

// A frame at (10, 20) sized 100 by 40 gives (60, 40) in the host, then shifted by the host's place
// in the window.
CGPoint centreInWindow(HostingView& host, const Node& node) {
  const CGRect frame = node->globalFrame();
  return host.convertTo(CGPoint{frame.midX(), frame.midY()}, host.window());
}

}  // namespace

std::vector<Node> allNodes(HostingView& host) {
  std::vector<Node> nodes;
  if (const auto& root = host.graph().root()) collect(root, nodes);
  return nodes;
}

std::vector<Node> findNodes(HostingView& host, std::string_view kind) {
  std::vector<Node> found;
  for (const auto& node : allNodes(host)) {
    if (node->kindName() == kind) found.push_back(node);
  }
  return found;
}

Node findNode(HostingView& host, std::string_view kind) {
  const auto found = findNodes(host, kind);
  return found.empty() ? nullptr : found.front();
}

std::vector<Node> findTexts(HostingView& host, std::string_view text) {
  std::vector<Node> found;
  for (const auto& node : allNodes(host)) {
    // A node without text never matches, even when the text sought is empty.
    if (const auto shown = node->text(); shown && *shown == text) found.push_back(node);
  }
  return found;
}

Node findText(HostingView& host, std::string_view text) {
  const auto found = findTexts(host, text);
  return found.empty() ? nullptr : found.front();
}

Node findIdentifier(HostingView& host, std::string_view identifier) {
  for (const auto& node : allNodes(host)) {
    if (const std::string* id = node->accessibilityIdentifier(); id && *id == identifier) {
      return node;
    }
  }
  return nullptr;
}

Node ancestor(const Node& node, std::string_view kind) {
  for (declarative::ViewNode* n = node.get(); n; n = n->parent()) {
    // The walk uses raw parent pointers, so the match is turned back into an owning pointer.
    if (n->kindName() == kind) return n->shared_from_this();
  }
  return nullptr;
}

Node descendant(const Node& node, std::string_view kind) {
  std::vector<Node> nodes;
  collect(node, nodes);
  for (const auto& n : nodes) {
    if (n->kindName() == kind) return n;
  }
  return nullptr;
}

bool tap(HostingView& host, const Node& node, int count) {
  UIWindow* window = settledWindow(host);
  if (!window || !node) return false;
  // The centre is read again for each tap, so later taps follow a node whose frame has changed.
  // True means the taps were sent, not that this node received them.
  for (int i = 0; i < count; ++i) UITesting::tap(*window, centreInWindow(host, node));
  return true;
}

bool drag(HostingView& host, CGPoint from, CGPoint to, int steps) {
  UIWindow* window = settledWindow(host);
  if (!window) return false;
  UITesting::drag(*window, host.convertTo(from, window), host.convertTo(to, window), steps);
  return true;
}

bool flipToggle(HostingView& host, const Node& toggle) {
  // Climbing first lets a caller pass the toggle's label, which has no switch beneath it.
  const Node owner = ancestor(toggle, "Toggle");
  const Node control = descendant(owner ? owner : toggle, "Switch");
  return control && tap(host, control);
}

bool isOn(const Node& toggle) {
  const Node owner = ancestor(toggle, "Toggle");
  const Node node = owner ? owner : descendant(toggle, "Toggle");
  if (!node) return false;
  // The cast relies on the kind check above. This reads the binding, not the switch on screen.
  return static_cast<const declarative::ToggleDescription&>(*node->description()).isOn().get();
}

std::string text(const Node& node) {
  return node ? node->text().value_or("") : "";
}

std::string dumpTree(HostingView& host) {
  std::string out;
  if (const auto& root = host.graph().root()) dump(root, 0, out);
  return out;
}

}  // namespace DeclarativeTesting
