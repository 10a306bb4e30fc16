/// One mail: its text, its attachments and the button that claims them.
#pragma once

#include "host/widget/list_view.h"
#include "module/pto_data/email_data.h"
#include "ui/base/base_ui_event_panel.h"

namespace moru {

class ShopItem;

class EmailMessageItem final : public BaseItem<StoredMail> {
public:
    EmailMessageItem();

private:
    void initUI() override;
    void initEvent() override;
    void updateView() override;
    void unRegEvent() override { clean(); }

    void addAttachment(const std::string& key, int amount);
    void showClaimState(bool isPicked, bool isExpired);
    void claim();
    /// Gives the tiles back to the pool.
    void clean();

    host::ListView& _lvPnl = widget<host::ListView>("lvPnl");
    host::Node& _texts = widget("nodeTexts");
    host::Label& _textMessageDetail = widget<host::Label>("textMessageDetail");
    const double _textsX = _texts.getPosition().x;
    const host::Size _detailSize{_textMessageDetail.getContentSize().width, 130};
    Button _claimButton;
    std::vector<ShopItem*> _itemList;
};

} // namespace moru
