/// The nodes that cover the screen: layers, and the scene at the root of the tree.
#pragma once

#include "host/node/node.h"

namespace moru::host {

/// An empty node of the visible size.
class Layer : public Node {
public:
    Layer();
};

/// A plain rectangle, of the visible size unless another is given.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color fill = Color::transparent()) : _fill(fill) {}
    ColorLayer(Color fill, Size size);

    /// Unlike the node's colour and opacity, the fill and its alpha do not pass on to the children.
    Color getFill() const { return _fill; }
    void setFill(Color fill) { _fill = fill; }

protected:
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    Color _fill;
};

/// What the director shows.
class Scene : public Layer {};

} // namespace moru::host
