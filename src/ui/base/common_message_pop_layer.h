/// The one dialog for short messages and confirmations. While it shows, another only raises it.
#pragma once

#include "ui/base/base_pop_layer.h"

namespace moru {

class CommonMessagePopLayer final : public BasePopLayer {
public:
    CommonMessagePopLayer();

    /// A message with only an OK button.
    static void open(std::string_view text = {}, Callback onOK = {});
    /// A question with OK and Cancel.
    static void confirm(std::string_view text, Callback onOK);

    void setMsgContent(std::string_view text) { _textMessage.setString(text); }
    void setOKCallBack(Callback callback) { _onOK = std::move(callback); }
    void setCancelCallBack(Callback callback) { _onCancel = std::move(callback); }
    /// Off, there is no close button and a tap outside does nothing.
    void setCloseEnable(bool enable);
    void hideCancelBtn();

private:
    void initEvent() override;
    void answer(const Callback& callback);

    host::Label& _textMessage = widget<host::Label>("textMessage");
    Callback _onOK;
    Callback _onCancel;
};

} // namespace moru
