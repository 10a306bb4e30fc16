/// The element of the scene tree: a place, a look, children, running actions and touch listeners.
#pragma once

#include "host/node/action.h"
#include "host/node/touch.h"
#include "host/render/canvas.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace moru::host {

class Node;
class Stage;
using NodePtr = std::shared_ptr<Node>;

/// The way to create a node: constructs it, then runs its `onCreate`.
template <std::derived_from<Node> N = Node, class... Args>
std::shared_ptr<N> make(Args&&... args);

/// A node's own coordinates start at the bottom left corner of its content; its position is where its anchor lies in
/// its parent's. Callbacks kept on a node capture it or its ancestors by reference: a shared pointer would be a cycle.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// How many nodes and touch listeners exist, for finding leaks.
    static int liveCount();
    static int liveListenerCount();

    // The tree

    /// Makes a child and adds it at z-order 0.
    template <std::derived_from<Node> N = Node, class... Args>
    N& add(Args&&... args)
    {
        return addChild(make<N>(std::forward<Args>(args)...));
    }
    /// Takes the child from its former parent, if any. It keeps its z-order unless one is given.
    template <std::derived_from<Node> N>
    N& addChild(const std::shared_ptr<N>& child, std::optional<int> zOrder = {})
    {
        N* const added = child.get();
        adopt(child, zOrder);
        return *added;
    }
    /// The node stays alive to the end of the frame. Its actions and listeners pause until it is added again.
    void removeFromParent();
    void removeAllChildren();

    Node* getParent() const { return _parent; }
    /// In drawing order. Iterate over a copy when the loop adds, removes or reorders children.
    const std::vector<NodePtr>& getChildren() const { return _children; }
    /// The first node of that name in breadth-first order, starting with this one.
    Node* findNode(std::string_view name);
    template <std::derived_from<Node> N>
    N* findNode(std::string_view name)
    {
        return dynamic_cast<N*>(findNode(name));
    }
    bool isDescendantOf(const Node& ancestor) const;
    /// Whether the node is part of a scene that has entered.
    bool isRunning() const { return _stage != nullptr; }

    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    int getLocalZOrder() const { return _zOrder; }
    /// A changed z-order puts the node in front of the siblings that have it too. Below 0 is behind the parent.
    void setLocalZOrder(int zOrder);

    // Place

    Vec2 getPosition() const { return _position; }
    void setPosition(Vec2 position) { _position = position; }
    void setPosition(double x, double y) { _position = {x, y}; }
    void setPositionX(double x) { _position.x = x; }
    void setPositionY(double y) { _position.y = y; }
    /// As a share of the content size: (0, 0) for a plain node, (0.5, 0.5) for sprites and labels.
    Vec2 getAnchorPoint() const { return _anchor; }
    void setAnchorPoint(Vec2 anchor) { _anchor = anchor; }
    Size getContentSize() const { return _size; }
    virtual void setContentSize(Size size) { _size = size; }
    Rect getContentRect() const { return {{}, _size}; }
    double getScale() const { return _scale.x; }
    double getScaleX() const { return _scale.x; }
    double getScaleY() const { return _scale.y; }
    void setScale(double scale) { _scale = {scale, scale}; }
    void setScale(double x, double y) { _scale = {x, y}; }
    void setScaleX(double x) { _scale.x = x; }
    void setScaleY(double y) { _scale.y = y; }
    /// Degrees, clockwise.
    double getRotation() const { return _rotation; }
    void setRotation(double degrees);

    Transform getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorldTransform().inverse().apply(world); }
    /// The content rectangle in the parent's coordinates, and in the scene's.
    Rect getBoundingBox() const { return getNodeToParentTransform().bounds(getContentRect()); }
    Rect getWorldBoundingBox() const { return getNodeToWorldTransform().bounds(getContentRect()); }
    bool containsWorldPoint(Vec2 world) const { return getContentRect().contains(convertToNodeSpace(world)); }

    // Look

    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;
    /// A tint for the node and its descendants. Its alpha is ignored: see `setOpacity`.
    Color getColor() const { return _color.withAlpha(255); }
    void setColor(Color color) { _color = color.withAlpha(_color.a); }
    /// 0 to 255, for the node and its descendants.
    int getOpacity() const { return _color.a; }
    void setOpacity(double opacity) { _color.a = Color::channel(opacity); }
    /// Off, the node's own tint or opacity does not pass on to its children.
    void setCascadeColor(bool cascade) { _cascadesColor = cascade; }
    void setCascadeOpacity(bool cascade) { _cascadesOpacity = cascade; }
    /// Draws this node, but not its children, in grey and without its own tint.
    bool isGray() const { return _gray; }
    void setGray(bool gray) { _gray = gray; }
    Blend getBlend() const { return _blend; }
    void setBlend(Blend blend) { _blend = blend; }
    /// Confines the drawing and the touches of the node and its descendants to its (upright) content rectangle.
    bool isClippingEnabled() const { return _clips; }
    void setClippingEnabled(bool clips) { _clips = clips; }

    /// Draws the node and its descendants.
    void visit(Canvas& canvas, const Paint& inherited);

    // Actions

    ActionId runAction(Action action);
    /// Harmless when the action has ended. An action may stop itself from its own callback.
    void stopAction(ActionId id);
    void stopAllActions();
    bool isActionRunning(ActionId id) const;
    int getNumberOfRunningActions() const;

    // Touch

    ListenerId addTouchListener(TouchListener listener);
    void removeTouchListener(ListenerId id);
    /// Cancels the touch in progress for every other node that has claimed it.
    void captureTouch();
    /// Whether the node itself listens, for finding what a player could press.
    bool hasTouchListeners() const;

protected:
    /// Runs once, after construction, when virtual functions and `shared_from_this` work.
    virtual void onCreate() {}
    /// Parents enter before their children and exit after them. A node added to a scene that is already fully shown
    /// gets both entry hooks at once, and one removed from it both exit hooks.
    virtual void onEnter() {}
    virtual void onEnterTransitionFinish() {}
    virtual void onExitTransitionStart() {}
    virtual void onExit() {}

    /// While on, `onUpdate` runs every frame that the node is in the scene; stopping actions does not affect it.
    void setUpdating(bool updating);
    virtual void onUpdate(double /*dt*/) {}

    /// Draws the node itself, in its own coordinates. It must not change the tree.
    virtual void draw(Canvas& /*canvas*/, const Paint& /*paint*/) {}

private:
    template <std::derived_from<Node> N, class... Args>
    friend std::shared_ptr<N> make(Args&&... args);
    friend class Stage;
    friend class TouchDispatcher;

    enum class Phase : std::uint8_t { Off, Entering, Shown, Leaving, Exiting };
    struct RunningAction;
    struct Listener;

    void adopt(NodePtr child, std::optional<int> zOrder);
    void insertChild(NodePtr child);
    NodePtr extractChild(const Node& child);

    void enter(Stage& stage);
    void finishEntering();
    void startLeaving();
    void exit();

    bool needsFrames() const { return isRunning() && (_updating || !_actions.empty()); }
    void requestFrames();

    Vec2 _position;
    Vec2 _anchor;
    Vec2 _scale{1, 1};
    Size _size;
    double _rotation = 0;
    /// Where the rotation takes the x axis, kept to spare a sine and a cosine each frame.
    Vec2 _heading{1, 0};
    int _zOrder = 0;
    int _tag = 0;
    Color _color;
    Blend _blend = Blend::Normal;
    Phase _phase = Phase::Off;
    bool _visible = true;
    bool _gray = false;
    bool _clips = false;
    bool _cascadesColor = true;
    bool _cascadesOpacity = true;
    bool _updating = false;
    bool _getsFrames = false;

    Node* _parent = nullptr;
    Stage* _stage = nullptr;
    std::vector<NodePtr> _children;
    std::vector<std::shared_ptr<RunningAction>> _actions;
    std::vector<std::shared_ptr<Listener>> _listeners;
    std::string _name;
};

template <std::derived_from<Node> N, class... Args>
std::shared_ptr<N> make(Args&&... args)
{
    auto node = std::make_shared<N>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).onCreate();
    return node;
}

/// A shared pointer to a node, of the node's own type.
template <std::derived_from<Node> N>
std::shared_ptr<N> share(N& node)
{
    return std::static_pointer_cast<N>(node.shared_from_this());
}

} // namespace moru::host
