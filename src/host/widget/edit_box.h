/// One line of text that the player types, pastes or composes with an input method.
#pragma once

#include "host/node/keyboard.h"
#include "host/node/label.h"
#include "host/node/sprite.h"
#include "host/widget/panel.h"

namespace moru::host {

/// The sprite itself is the background, nine-sliced. A tap on it gives it the keyboard; the text is white at first.
class EditBox : public Sprite, public TextReceiver {
public:
    EditBox(Size size, std::string_view background);

    /// Without what the input method is still composing.
    const std::string& getText() const { return _text; }
    void setText(std::string_view text);
    /// Shown, faintly, while the box is empty.
    void setPlaceholder(std::string_view text);
    /// In characters; what does not fit is dropped. At first there is no limit.
    void setMaxLength(std::size_t characters);
    void setFontColor(Color color);
    void setContentSize(Size size) override;
    /// Runs when the player presses Enter.
    void setOnReturn(std::function<void()> callback) { _onReturn = std::move(callback); }

    bool hasFocus() const { return _focused; }
    /// Takes the keyboard, if the box is in the scene.
    void focus();
    void blur();

protected:
    void onUpdate(double dt) override;
    void onExit() override { blur(); }

private:
    void onText(std::string_view text) override;
    void onComposition(std::string_view text) override;
    void onKey(Key key) override;
    void onFocusLost() override;

    bool onTouch(const Touch& touch);
    void insert(std::string_view text);
    double widthOf(std::string_view text) const;
    void refresh();

    std::string _text;
    std::string _composition;
    std::size_t _maxLength = std::string::npos;
    /// In bytes, always at the start of a character.
    std::size_t _caret = 0;
    /// How far a text that is too long has been moved to the left to keep the caret in view.
    double _shift = 0;
    double _sinceChange = 0;
    bool _focused = false;
    std::function<void()> _onReturn;

    NodePtr _window = make();
    std::shared_ptr<Label> _label = make<Label>();
    std::shared_ptr<Label> _placeholder = make<Label>();
    std::shared_ptr<Panel> _caretBar = make<Panel>();
    std::shared_ptr<Panel> _underline = make<Panel>();
};

} // namespace moru::host
