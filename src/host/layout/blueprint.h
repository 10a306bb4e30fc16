/// A compiled layout or skeleton after parsing: checked, typed, and with its pictures looked up.
#pragma once

#include "host/layout/timeline.h"
#include "host/node/node.h"
#include "host/render/picture.h"
#include "tool/json_view.h"

namespace moru::host {

/// Finds the picture that a file's "image" value stands for.
using PictureLookup = std::function<Picture(const JsonView& name)>;

/// A point or a size, as a share of the parent's size plus a fixed amount.
struct Measure {
    Vec2 share;
    Vec2 fixed;

    Vec2 within(Size parent) const { return fixed + Vec2(share.x * parent.width, share.y * parent.height); }
    static Measure read(const JsonView& json);
};

class NodeBlueprint {
public:
    NodeBlueprint(const JsonView& json, const PictureLookup& pictures);

    NodePtr build(Size parentSize) const;

private:
    /// Makes a node of the right class and applies the keys of that class.
    std::function<NodePtr()> _create;
    std::string _name;
    int _tag;
    int _zOrder;
    std::optional<Measure> _size;
    Measure _position;
    Vec2 _anchor;
    Vec2 _scale;
    double _rotation;
    double _opacity;
    bool _visible;
    std::vector<NodeBlueprint> _children;
};

/// The keyframes of one property of one node.
struct Track {
    std::string node;
    /// Gives the node the property's value at a frame, which may lie between two whole ones.
    std::function<void(Node& node, double frame)> pose;

    static Track read(const JsonView& json, const PictureLookup& pictures);
};

struct Timeline::Data {
    std::string file;
    std::vector<Track> tracks;
    std::map<std::string, FrameRange, std::less<>> animations;
};

struct Blueprint {
    NodeBlueprint root;
    std::shared_ptr<const Timeline::Data> timeline;

    /// A new tree in the pose of frame 0, as it may be drawn before its timeline has had a turn.
    NodePtr build(Size parentSize) const;
    /// Throws DataError.
    static Blueprint load(std::string_view path, const PictureLookup& pictures);
};

} // namespace moru::host
