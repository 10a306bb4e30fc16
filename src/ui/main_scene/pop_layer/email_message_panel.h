/// The mailbox: one row a mail, with its attachments and a button to claim them.
#pragma once

#include "ui/main_scene/pop_layer/list_pop_layer.h"

namespace moru {

class EmailMessagePanel final : public ListPopLayer {
public:
    EmailMessagePanel() : ListPopLayer("csb/view_node/view_email_message.csb") {}
    static void open() { openPopUp<EmailMessagePanel>(); }

private:
    void initView() override;
};

} // namespace moru
