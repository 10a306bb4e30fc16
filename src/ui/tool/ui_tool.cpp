/*
 * Makes and places the plain parts of a screen: text blocks, centred or top-aligned nodes and
 * full-screen backgrounds. The two preload functions walk a finished tree with doFuncVisit and
 * request its pictures and glyphs before they are drawn, so they find only what the tree holds at
 * the time of the call.
 */
#include "ui/tool/ui_tool.h"

#include "host/render/assets.h"
#include "ui/tool/color_tool.h"
#include "ui/tool/font_tool.h"

#include <algorithm>

namespace moru::gUITool {
namespace {

// Negative, so the lines of a text block stand closer together.
constexpr double blockLineSpacing = -10;

} // namespace

std::shared_ptr<host::Label> createLabel(double fontSize, host::Size dimensions, host::HAlign horizontal,
                                         host::VAlign vertical)
{
    auto label = gFontTool::createDefaultTTFLabel(fontSize);
    label->setDimensions(dimensions);
    label->setAlignment(horizontal, vertical);
    label->setAnchorPoint({0, 1});
    label->setLineSpacing(blockLineSpacing);
    label->enableOutline(gColor::BLACK, 2);
    label->enableShadow(gColor::BLACK, {2, -2});
    return label;
}

// Changes only text, size, alignment and spacing; the font, outline and anchor stay as the layout
// set them.
host::Label& textReplaceToLabel(host::Label& text, host::Size dimensions)
{
    text.setString("");
    text.setDimensions(dimensions);
    text.setAlignment(host::HAlign::Left, host::VAlign::Top);
    text.setLineSpacing(blockLineSpacing);
    return text;
}

// Uses the parent's own coordinates, so the node should be its child and be anchored at its
// centre.
void setNodeInCenter(host::Node& node, const host::Node& parent)
{
    node.setPosition(parent.getContentSize().center());
}

// A panel 200 high in a parent 1920 high goes to y 1720, and its x becomes 0.
void setPnlToTop(host::Node& panel, const host::Node& parent)
{
    panel.setPosition(0, parent.getContentSize().height - panel.getContentSize().height);
}

host::Sprite& addBackground(host::Node& layer, std::string_view path)
{
    auto& picture = layer.add<host::Sprite>(path);
    setNodeInCenter(picture, layer);
    const host::Size screen = layer.getContentSize();
    // The larger ratio covers the whole layer and lets the other side overhang: a 1080 by 1920
    // picture on a 1080 by 2400 layer gets 1.25 and is 1350 wide. An empty picture is left alone,
    // as its size is the divisor.
    if (const host::Size size = picture.getContentSize(); !size.isEmpty())
        picture.setScale(std::max(screen.width / size.width, screen.height / size.height));
    return picture;
}

void preloadPictures(host::Node& root, double largestScale)
{
    // Dividing by the root's own width cancels the scale of the root and its ancestors. The root
    // must not be at scale 0 here.
    const double rootToWorld = root.getNodeToWorldTransform().bounds({0, 0, 1, 1}).width;
    doFuncVisit(root, [&](host::Node& node) {
        const auto* sprite = dynamic_cast<host::Sprite*>(&node);
        if (!sprite || !sprite->getPicture())
            return;
        // At the scale that the sprite has under the root, so that the size it is drawn at is the one made ready.
        const double drawn = node.getNodeToWorldTransform().bounds({0, 0, 1, 1}).width / rootToWorld;
        // A sprite at half scale under the root, with a largest scale of 2, is requested at scale
        // 1.
        host::Picture::preload(sprite->getTexturePath(), largestScale * drawn);
    });
}

void preloadTexts(host::Node& root)
{
    doFuncVisit(root, [](host::Node& node) {
        if (const auto* label = dynamic_cast<host::Label*>(&node)) {
            host::Assets::current().requestPreload(label->getString(), label->getStyle());
            // A label that later shows a count needs digits that its present text may lack.
            host::Assets::current().requestPreload("0123456789", label->getStyle());
        }
    });
}

} // namespace moru::gUITool
