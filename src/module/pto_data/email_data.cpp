#include "module/pto_data/email_data.h"

#include "data/cfg_screen.h"
#include "module/network/handler_registry.h"
#include "module/network/untrusted_json.h"
#include "tool/logger.h"

#include <algorithm>

namespace moru {
namespace {

using Json = nlohmann::json;

/// The content of the last marker T(...) in the text, or the whole text when it has none.
std::string_view unmarked(std::string_view text)
{
    constexpr std::string_view opening = "T(";
    std::string_view result = text;
    for (auto start = text.find(opening); start != std::string_view::npos; start = text.find(opening)) {
        text.remove_prefix(start + opening.size());
        const auto end = text.find(')');
        if (end == std::string_view::npos)
            break;
        result = text.substr(0, end);
        text.remove_prefix(end);
    }
    return result;
}

TextValue toTextValue(const Json& argument)
{
    if (argument.is_string())
        return unmarked(argument.get_ref<const std::string&>());
    if (argument.is_number_integer())
        return argument.get<std::int64_t>();
    if (argument.is_number())
        return argument.get<double>();
    return "";
}

} // namespace

EmailData::EmailData(pto::HandlerRegistry& handlers)
{
    handlers.add(*this, &EmailData::rpc_client_mail_list);
    handlers.add(*this, &EmailData::rpc_client_mail_del);
    handlers.add(*this, &EmailData::rpc_client_mail_add);
}

void EmailData::markPicked(std::string_view glbkey)
{
    for (pto::Mail& mail : _mails)
        if (mail.glbkey == glbkey)
            mail.isPicked = 1;
    reorderAndBound();
}

void EmailData::reorderAndBound()
{
    std::stable_partition(_mails.begin(), _mails.end(), [](const pto::Mail& mail) { return mail.isPicked == 0; });
    keepAtMost(_mails, MAX_MAILS, "mails");
}

std::string EmailData::unpackFMTMsgId(const std::string& text)
{
    const Json reference = pto::parseJson(text);
    if (!reference.is_array() || reference.empty())
        return text;

    const auto id = pto::jsonInt(reference.front());
    const MessageRow* row = id ? loadCfg<cfg_message_id>().find(*id) : nullptr;
    if (!row || !row->message) {
        gLogger::warn(T("msgId not exists. id:%d", reference.front().dump()));
        return "invalid msgId";
    }
    if (reference.size() == 1)
        return T(*row->message);

    std::vector<TextValue> arguments;
    std::transform(reference.begin() + 1, reference.end(), std::back_inserter(arguments), toTextValue);
    return fillText(*row->message, arguments);
}

ItemList EmailData::getAttachments(const pto::Mail& mail)
{
    if (mail.reward.empty())
        return {};
    const Json reward = pto::parseJson(mail.reward);
    const auto isAmount = [](const Json& amount) { return pto::jsonInt(amount).has_value(); };
    if (!reward.is_object() || !std::all_of(reward.begin(), reward.end(), isAmount)) {
        gLogger::error("a mail's reward must be a JSON object from item key to amount");
        return {};
    }
    ItemList items;
    for (const auto& entry : reward.items())
        items.push_back({entry.key(), entry.value().get<int>()});
    return items;
}

void EmailData::rpc_client_mail_list(const pto::rpc_client_mail_list& message)
{
    _mails = message.mails;
    reorderAndBound();
    doPtoCallBack(message);
}

void EmailData::rpc_client_mail_del(const pto::rpc_client_mail_del& message)
{
    std::erase_if(_mails, [&](const pto::Mail& mail) { return mail.glbkey == message.glbkey; });
    doPtoCallBack(message);
}

void EmailData::rpc_client_mail_add(const pto::rpc_client_mail_add& message)
{
    _mails.insert(_mails.begin(), message.mail);
    reorderAndBound();
    doPtoCallBack(message);
}

} // namespace moru
