#include "ui/main_scene/pop_layer/email_message_panel.h"

#include "module/pto_data/email_data.h"
#include "ui/item/item_email_message.h"

namespace moru {
namespace {

/// A full mailbox has hundreds of rows, each with a strip of tiles and a text of any characters, whose glyphs would
/// soon overflow the atlas. Four rows a frame take some milliseconds even when every glyph is new, and are made far
/// faster than a finger scrolls them into view.
constexpr RowPace pace{.perFrame = 4, .preloadsTexts = false};

} // namespace

// Built from what the store holds as it opens: mails that arrive while it is open wait for the next opening.
void EmailMessagePanel::initView()
{
    const std::vector<StoredMail>& mails = email_data().getEmailListData();
    showRows<EmailMessageItem>(mails, pace);
    widget("nodeEmpty").setVisible(mails.empty());
}

} // namespace moru
