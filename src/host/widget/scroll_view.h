/// A clipped window on content that finger and wheel move along one axis; the base of the list and page views.
#pragma once

#include "host/widget/panel.h"
#include "host/widget/scroller.h"

namespace moru::host {

enum class Direction : std::uint8_t { Vertical, Horizontal };

/// It follows drags that begin on its buttons too, and leaves those across its axis to the views around it.
/// At first it is vertical, clips, bounces, takes and swallows touches, and shows no scroll bar.
class ScrollView : public Panel {
public:
    Direction getDirection() const { return _direction; }
    void setDirection(Direction direction);
    void setBounceEnabled(bool bounce) { _scroller.setBounce(bounce); }
    /// The bar shows only while the content moves.
    void setScrollBarEnabled(bool enabled) { _scrollBar->setVisible(enabled); }
    void setContentSize(Size size) override;

    /// How far the view is from the top or left end of the content. A horizontal view's inner x is its negative.
    double getScrollOffset() const { return _scroller.offset(); }
    double getMaxScrollOffset() const { return _scroller.range(); }
    /// These stay within the content, and jump when given no time. Percent runs from 0 to 100.
    void scrollToOffset(double offset, double seconds = 0);
    void scrollToPercent(double percent, double seconds = 0);
    void stopAutoScroll() { _scroller.stop(); }
    /// Runs whenever the offset has changed, whatever moved it.
    void setOnScroll(std::function<void()> callback) { _onScroll = std::move(callback); }

    /// Arranges the content now. It is also done every frame, so content may change its size without notice.
    void doLayout();

protected:
    explicit ScrollView(Size size);

    /// The parent of the content; its origin is the content's top left corner.
    Node& inner() { return *_inner; }
    Scroller& scroller() { return _scroller; }
    bool isVertical() const { return _direction == Direction::Vertical; }
    double along(Size size) const { return isVertical() ? size.height : size.width; }

    /// Places the content and returns its length.
    virtual double arrange() = 0;
    /// The stretch of the content that is now in view.
    virtual void reveal(double from, double to) = 0;
    virtual void onDragEnded() {}

    void onUpdate(double dt) override;

private:
    enum class Gesture : std::uint8_t { Undecided, Scrolling, Ignored };

    TouchListener makeTouchListener() final;
    void onTouchDisabled() final { letGo(); }
    bool grab(const Touch& touch);
    void follow(const Touch& touch);
    void letGo();
    bool roll(double notches);
    void showOffset();
    void placeScrollBar();

    Direction _direction = Direction::Vertical;
    Scroller _scroller;
    Gesture _gesture = Gesture::Ignored;
    double _shownOffset = 0;
    NodePtr _inner = make();
    std::shared_ptr<Panel> _scrollBar = make<Panel>();
    std::function<void()> _onScroll;
};

} // namespace moru::host
