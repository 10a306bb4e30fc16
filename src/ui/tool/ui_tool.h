/// The whole of gUITool: layouts, buttons and tweens, and here labels and placing.
#pragma once

#include "host/node/label.h"
#include "host/node/sprite.h"
#include "ui/tool/button.h"
#include "ui/tool/tweens.h"
#include "ui/tool/widgets.h"

namespace moru::gUITool {

/// An empty, outlined label of the text font, anchored at its top left.
std::shared_ptr<host::Label> createLabel(double fontSize = 22, host::Size dimensions = {250, 100},
                                         host::HAlign horizontal = host::HAlign::Left,
                                         host::VAlign vertical = host::VAlign::Top);

/// Makes a layout's text an empty block of those dimensions that fills from its top left.
host::Label& textReplaceToLabel(host::Label& text, host::Size dimensions = {250, 100});

void setNodeInCenter(host::Node& node, const host::Node& parent);
/// Puts a panel that is anchored at its bottom left against the top edge of the parent.
void setPnlToTop(host::Node& panel, const host::Node& parent);

/// Adds a picture at the centre of a full-screen layer, enlarged where the screen is longer or wider than it.
host::Sprite& addBackground(host::Node& layer, std::string_view path);

/// Has every picture of the tree decoded with the next frame, the hidden ones too, rather than when it is first drawn.
void preloadPictures(host::Node& root, double largestScale = 1);
/// The glyphs of the labels under the node, with the digits in each label's style, for what they will show later.
void preloadTexts(host::Node& root);

} // namespace moru::gUITool
