/*
 * Builds message dialogs with an OK button and an optional Cancel button. Both buttons lead to
 * `answer`, which closes the dialog and then runs the matching callback.
 */
#include "ui/base/common_message_pop_layer.h"

namespace moru {
namespace {

std::shared_ptr<CommonMessagePopLayer> makeDialog(std::string_view text, Callback onOK)
{
    auto dialog = host::make<CommonMessagePopLayer>();
    dialog->setMsgContent(text);
    dialog->setOKCallBack(std::move(onOK));
    return dialog;
}

} // namespace

// No `uniqueName` is given, so all messages share the layout path as their name: while one is
// open, popping up another raises the first instead.
CommonMessagePopLayer::CommonMessagePopLayer() : BasePopLayer({.csbPath = "csb/view_node/view_common_message.csb"}) {}

void CommonMessagePopLayer::open(std::string_view text, Callback onOK)
{
    const auto dialog = makeDialog(text, std::move(onOK));
    dialog->hideCancelBtn();
    dialog->popUp();
}

void CommonMessagePopLayer::confirm(std::string_view text, Callback onOK)
{
    makeDialog(text, std::move(onOK))->popUp();
}

void CommonMessagePopLayer::initEvent()
{
    onClick("imgbtnOK", [this] { answer(_onOK); });
    onClick("imgbtnCancel", [this] { answer(_onCancel); });
}

void CommonMessagePopLayer::answer(const Callback& callback)
{
    // A second click during the closing animation is ignored, so at most one callback runs.
    if (isClosing())
        return;
    // Closing starts first, so that a message which the callback opens is not taken for this one and lost.
    popDown();
    if (callback)
        callback();
}

void CommonMessagePopLayer::setCloseEnable(bool enable)
{
    // Both ways out are switched together, because either one closes the dialog without going
    // through `answer`.
    widget("spbtnClose").setVisible(enable);
    setTouchOutSideClose(enable);
}

void CommonMessagePopLayer::hideCancelBtn()
{
    widget("imgbtnCancel").setVisible(false);
    widget("imgbtnOK").setPosition(490, 230);
}

} // namespace moru
