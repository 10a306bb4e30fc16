/*
 * Edits one line of UTF-8 text with a caret, a length limit and input method support. Typed text
 * and setText both pass through insert, which filters and counts characters, while onKey moves the
 * caret or erases. Composed text is kept apart from the real text until it is committed. Changes
 * to text, caret, focus or size end in refresh, which rebuilds the label, scrolls it to keep the
 * caret in view and places the caret bar and underline.
 */
#include "host/widget/edit_box.h"

#include "host/node/stage.h"

#include <algorithm>
#include <cmath>

namespace moru::host {

namespace {

constexpr double SIDE_PADDING = 22;
constexpr double STROKE = 3;
constexpr double BLINK_SECONDS = 1.06;
constexpr double PLACEHOLDER_OPACITY = 110;

// In UTF-8 the second and later bytes of a character have the form 10xxxxxx.
bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// The cast matters where char is signed: bytes from 0x80 up would be negative there and count as
// control characters.
bool isControl(char byte)
{
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

// At the end of the text it gives the end again, so Delete and Right do nothing there.
std::size_t nextCharacter(std::string_view text, std::size_t at)
{
    do
        ++at;
    while (at < text.size() && continuesCharacter(text[at]));
    return std::min(at, text.size());
}

// Steps back over continuation bytes to a leading byte. In "aé", of three bytes, it goes from 3
// past 2 to 1; at 0 it stays.
std::size_t previousCharacter(std::string_view text, std::size_t at)
{
    while (at > 0 && continuesCharacter(text[--at])) {
    }
    return at;
}

} // namespace

EditBox::EditBox(Size size, std::string_view background) : Sprite(background)
{
    // Measured on the background before the box takes its own size. A picture 60 high gets corners
    // of 29, which leaves a strip of 2 to stretch.
    const double corner = std::max(std::min(getContentSize().width, getContentSize().height) / 2 - 1, 0.0);
    setSlices({corner, corner, corner, corner});

    addChild(_window).setClippingEnabled(true);
    _window->addChild(_placeholder).setOpacity(PLACEHOLDER_OPACITY);
    _window->addChild(_label);
    _window->addChild(_underline);
    _window->addChild(_caretBar);
    setFontColor(Color::white());
    EditBox::setContentSize(size);
    addTouchListener({.onBegan = [this](const Touch& touch) { return onTouch(touch); }});
}

void EditBox::setText(std::string_view text)
{
    const std::string copy(text); // It may be a view of the box's own text.
    _text.clear();
    _caret = 0;
    insert(copy);
}

void EditBox::setPlaceholder(std::string_view text)
{
    _placeholder->setString(text);
}

void EditBox::setMaxLength(std::size_t characters)
{
    // Inserting the text anew cuts off what exceeds the limit, and leaves the caret at the end.
    _maxLength = characters;
    setText(_text);
}

void EditBox::setFontColor(Color color)
{
    _label->setTextColor(color);
    _placeholder->setTextColor(color);
    _caretBar->setFill(color);
    _underline->setFill(color);
}

void EditBox::setContentSize(Size size)
{
    Sprite::setContentSize(size);
    _window->setPosition(SIDE_PADDING, 0);
    _window->setContentSize({size.width - 2 * SIDE_PADDING, size.height});
    for (const auto& label : {_label, _placeholder}) {
        label->setFontSize(std::clamp(std::round(size.height * 0.6), 12.0, 40.0));
        label->setAnchorPoint({0, 0.5});
        label->setPosition(0, size.height / 2);
    }
    refresh();
}

void EditBox::focus()
{
    if (!isRunning() || _focused)
        return;
    Stage::current().keyboard().focus(share(*this), getWorldBoundingBox());
    _focused = true;
    setUpdating(true);
    refresh();
}

void EditBox::blur()
{
    // The flag is not cleared here but in onFocusLost, together with the composition and the
    // updates.
    if (_focused)
        Stage::current().keyboard().blur();
}

void EditBox::onUpdate(double dt)
{
    _sinceChange += dt;
    // The caret shows for the first 0.53 seconds of each 1.06.
    _caretBar->setVisible(std::fmod(_sinceChange, BLINK_SECONDS) < BLINK_SECONDS / 2);
    if (!isShown())
        blur();
}

void EditBox::onText(std::string_view text)
{
    insert(text);
}

void EditBox::onComposition(std::string_view text)
{
    _composition = text;
    refresh();
}

void EditBox::onKey(Key key)
{
    if (!_composition.empty())
        return; // The keys belong to the input method.

    const std::size_t previous = previousCharacter(_text, _caret);
    const std::size_t next = nextCharacter(_text, _caret);
    switch (key) {
    case Key::Backspace:
        _text.erase(previous, _caret - previous);
        _caret = previous;
        break;
    case Key::Delete:
        _text.erase(_caret, next - _caret);
        break;
    case Key::Left:
        _caret = previous;
        break;
    case Key::Right:
        _caret = next;
        break;
    case Key::Home:
        _caret = 0;
        break;
    case Key::End:
        _caret = _text.size();
        break;
    case Key::Enter:
        if (const auto callback = _onReturn)
            callback();
        break;
    case Key::Escape:
    case Key::Tab:
        blur();
        break;
    }
    refresh();
}

void EditBox::onFocusLost()
{
    _focused = false;
    _composition.clear();
    setUpdating(false);
    refresh();
}

bool EditBox::onTouch(const Touch& touch)
{
    // A touch elsewhere gives up the keyboard but is not claimed.
    if (!containsWorldPoint(touch.location)) {
        blur();
        return false;
    }
    if (_composition.empty()) {
        const std::string_view text = _text;
        const double x = _window->convertToNodeSpace(touch.location).x + _shift;
        // The caret goes to the character boundary nearest the tap. With characters 10 wide the
        // middles lie at 5, 15 and so on, so a tap at 12 passes the first and stops before the
        // second. The shift is added to x because the label is drawn that far to the left.
        const auto middleOf = [&](std::size_t at) {
            return (widthOf(text.substr(0, at)) + widthOf(text.substr(0, nextCharacter(text, at)))) / 2;
        };
        for (_caret = 0; _caret < text.size() && middleOf(_caret) < x;)
            _caret = nextCharacter(text, _caret);
    }
    focus();
    refresh();
    return true;
}

void EditBox::insert(std::string_view text)
{
    std::string accepted;
    // Characters are counted as bytes that do not continue one, so "é" counts as 1 although it
    // takes 2 bytes.
    std::size_t length = _text.size() - std::ranges::count_if(_text, continuesCharacter);
    for (std::size_t at = 0; at < text.size() && length < _maxLength; at = nextCharacter(text, at)) {
        if (isControl(text[at]) || continuesCharacter(text[at]))
            continue;
        accepted += text.substr(at, nextCharacter(text, at) - at);
        ++length;
    }
    _text.insert(_caret, accepted);
    _caret += accepted.size();
    _composition.clear();
    refresh();
}

double EditBox::widthOf(std::string_view text) const
{
    // Measured with a mark after it, because a line's trailing blanks take no room.
    const auto width = [this](const std::string& line) { return layOutText(line, _label->getStyle()).size.width; };
    return width(std::string(text) + '|') - width("|");
}

void EditBox::refresh()
{
    const std::string before = _text.substr(0, _caret);
    const std::string shown = before + _composition + _text.substr(_caret);
    _label->setString(shown);
    _placeholder->setVisible(shown.empty());

    const Size window = _window->getContentSize();
    const double room = std::max(window.width - STROKE, 0.0);
    const double compositionX = widthOf(before);
    const double caretX = widthOf(before + _composition);
    // The first clamp keeps the caret inside the window, the second leaves no gap at the right end
    // when text is erased. With room for 100, a caret at 150 and a text 180 wide, a shift of 0
    // becomes 50, within the limit of 80.
    _shift = _focused ? std::clamp(_shift, caretX - room, caretX) : 0;
    _shift = std::clamp(_shift, 0.0, std::max(widthOf(shown) - room, 0.0));
    _label->setPositionX(-_shift);

    const double height = _label->getStyle().fontSize * 1.15;
    const double bottom = (window.height - height) / 2;
    _underline->setPosition(compositionX - _shift, bottom - STROKE);
    _underline->setContentSize({caretX - compositionX, STROKE});
    _caretBar->setPosition(caretX - _shift, bottom);
    _caretBar->setContentSize({STROKE, height});
    _caretBar->setVisible(_focused);
    // Restarts the blink, so the caret stays visible while the player types.
    _sinceChange = 0;
}

} // namespace moru::host
