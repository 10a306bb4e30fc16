/// Typing: the window (or a test) feeds it, and the one receiver that has the focus gets it.
#pragma once

#include "host/render/geometry.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace moru::host {

enum class Key : std::uint8_t { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Tab };

class TextReceiver {
public:
    virtual ~TextReceiver() = default;

    /// Typed, pasted or committed by the input method; it ends any composition.
    virtual void onText(std::string_view text) = 0;
    /// What the input method is composing; empty when it gives up.
    virtual void onComposition(std::string_view text) = 0;
    virtual void onKey(Key key) = 0;
    virtual void onFocusLost() = 0;
};

class Keyboard {
public:
    /// `sceneArea` is where the input method puts its candidates. The receiver is not kept alive.
    void focus(const std::shared_ptr<TextReceiver>& receiver, const Rect& sceneArea);
    /// Takes the focus from whoever has it.
    void blur();
    bool hasFocus(const TextReceiver& receiver) const { return _receiver.lock().get() == &receiver; }
    bool isActive() const { return !_receiver.expired(); }
    const Rect& getArea() const { return _area; }

    void type(std::string_view text);
    void compose(std::string_view text);
    void press(Key key);

private:
    std::weak_ptr<TextReceiver> _receiver;
    Rect _area;
};

} // namespace moru::host
