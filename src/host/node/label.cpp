/*
 * Keeps a text, its style and the layout made from both. Setters that can change the measure lay
 * the text out again at once, and the layout's size becomes the node's content size. Drawing uses
 * the stored layout as it is.
 */
#include "host/node/label.h"

namespace moru::host {

Label::Label(std::string text, double fontSize, std::string_view font)
    : Label(std::move(text), TextStyle{std::string(font), fontSize})
{}

Label::Label(std::string text, TextStyle style) : _text(std::move(text)), _style(std::move(style))
{
    setAnchorPoint({0.5, 0.5});
    layOut();
}

void Label::setString(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    layOut();
}

void Label::setStyle(TextStyle style)
{
    _style = std::move(style);
    layOut();
}

void Label::setFont(std::string_view font)
{
    _style.font = font;
    layOut();
}

void Label::setFontSize(double fontSize)
{
    _style.fontSize = fontSize;
    layOut();
}

void Label::setDimensions(Size box)
{
    _style.box = box;
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical)
{
    _style.hAlign = horizontal;
    _style.vAlign = vertical;
    layOut();
}

void Label::setWrap(bool wrap)
{
    _style.wrap = wrap;
    layOut();
}

void Label::setOverflow(Overflow overflow)
{
    _style.overflow = overflow;
    layOut();
}

void Label::setLineSpacing(double spacing)
{
    _style.lineSpacing = spacing;
    layOut();
}

void Label::enableOutline(Color color, double width)
{
    // Outline and shadow reach drawText with the style, so no new layout is made.
    _style.outlineColor = color;
    _style.outlineWidth = width;
}

void Label::enableShadow(Color color, Vec2 offset)
{
    _style.shadowColor = color;
    _style.shadowOffset = offset;
}

void Label::layOut()
{
    _layout = layOutText(_text, _style);
    // The base version is named because Label's own setContentSize sets the box and lays out
    // again, which would recurse without end.
    Node::setContentSize(_layout.size);
}

void Label::draw(Canvas& canvas, const Paint& paint)
{
    const bool clips = _style.overflow == Overflow::Clip;
    // With clipping on, popClip runs even when pushClip gives false, so each push has its pop.
    if (!clips || canvas.pushClip(paint.transform.bounds(getContentRect())))
        canvas.drawText(_layout, _style, paint);
    if (clips)
        canvas.popClip();
}

} // namespace moru::host
