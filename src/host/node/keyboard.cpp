/*
 * Passes typing on to one receiver held by a weak pointer, which is locked for each event, so
 * input is dropped once the receiver is gone.
 */
#include "host/node/keyboard.h"

#include <utility>

namespace moru::host {

void Keyboard::focus(const std::shared_ptr<TextReceiver>& receiver, const Rect& sceneArea)
{
    if (_receiver.lock() != receiver)
        blur();
    _receiver = receiver;
    _area = sceneArea;
}

void Keyboard::blur()
{
    // Emptied before the call, so onFocusLost already finds the keyboard without a receiver.
    if (const auto receiver = std::exchange(_receiver, {}).lock())
        receiver->onFocusLost();
}

void Keyboard::type(std::string_view text)
{
    if (const auto receiver = _receiver.lock())
        receiver->onText(text);
}

void Keyboard::compose(std::string_view text)
{
    if (const auto receiver = _receiver.lock())
        receiver->onComposition(text);
}

void Keyboard::press(Key key)
{
    if (const auto receiver = _receiver.lock())
        receiver->onKey(key);
}

} // namespace moru::host
