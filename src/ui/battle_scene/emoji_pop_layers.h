/// Choosing an emoji during a match, and showing it. It appears on the player's own screen only.
#pragma once

#include "ui/base/base_pop_layer.h"

namespace moru {

/// Offers the first of the player's usable emoji, as many as its layout has slots.
class EmojiSendPopLayer final : public BasePopLayer {
public:
    EmojiSendPopLayer();

    static void open() { openPopUp<EmojiSendPopLayer>(); }

private:
    void initView() override;
    void onClosed() override;

    void onIconClick(int id);

    std::vector<host::Sprite*> _emojis = widgets().numbered<host::Sprite>("spEmojiIcon");
    std::optional<int> _curSelectId;
};

/// Plays one emoji and closes by itself. It takes no touches, so the match goes on under it.
class EmojiPlayPopLayer final : public BasePopLayer {
public:
    explicit EmojiPlayPopLayer(int id);

    static void open(int id) { openPopUp<EmojiPlayPopLayer>(id); }

private:
    void initView() override;

    int _eId;
};

} // namespace moru
