/// A node that shows a UTF-8 text. Its content size is its box, or the text's extent where no box is set.
#pragma once

#include "host/node/node.h"
#include "host/render/text_layout.h"

namespace moru::host {

class Label : public Node {
public:
    explicit Label(std::string text = {}, double fontSize = 24, std::string_view font = TEXT_FONT);
    Label(std::string text, TextStyle style);

    const std::string& getString() const { return _text; }
    void setString(std::string_view text);

    const TextStyle& getStyle() const { return _style; }
    void setStyle(TextStyle style);
    void setFont(std::string_view font);
    void setFontSize(double fontSize);
    /// The box; a side that is 0 follows the text.
    void setDimensions(Size box);
    void setContentSize(Size size) override { setDimensions(size); }
    void setAlignment(HAlign horizontal, VAlign vertical);
    void setWrap(bool wrap);
    void setOverflow(Overflow overflow);
    void setLineSpacing(double spacing);

    /// The colour of the letters alone, whereas the node's colour tints outline and shadow too.
    void setTextColor(Color color) { _style.color = color; }
    Color getTextColor() const { return _style.color; }
    void enableOutline(Color color, double width);
    void enableShadow(Color color = Color::black(), Vec2 offset = {2, -2});

    /// The room that the lines take up, whatever the box.
    Size getTextSize() const { return _layout.bounds.size(); }
    const TextLayout& getLayout() const { return _layout; }

protected:
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    void layOut();

    std::string _text;
    TextStyle _style;
    TextLayout _layout;
};

} // namespace moru::host
