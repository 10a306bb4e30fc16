#include "ui/main_scene/pop_layer/email_message_panel.h"

#include "module/pto_data/email_data.h"
#include "ui/item/item_email_message.h"

namespace moru {

// Built once from what the store holds: mails that arrive while it is open wait for the next opening.
void EmailMessagePanel::initView()
{
    showRows<EmailMessageItem>(email_data().getEmailListData());
    widget("nodeEmpty").setVisible(_lvPnl.getItemCount() == 0);
}

} // namespace moru
