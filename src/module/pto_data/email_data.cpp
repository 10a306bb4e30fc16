#include "module/pto_data/email_data.h"

#include "data/cfg_item.h"
#include "data/cfg_screen.h"
#include "module/network/handler_registry.h"
#include "module/network/untrusted_json.h"
#include "tool/logger.h"

#include <algorithm>
#include <optional>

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

/// Reads the attachment into the mail. False when it holds more items than a mail may.
bool readAttachment(StoredMail& mail)
{
    if (mail.record.reward.empty())
        return true;
    const Json reward = pto::parseJson(mail.record.reward);
    const auto isAmount = [](const Json& amount) { return pto::jsonInt(amount).has_value(); };
    if (!reward.is_object() || !std::all_of(reward.begin(), reward.end(), isAmount)) {
        gLogger::error("a mail's reward must be a JSON object from item key to amount");
        return true;
    }
    if (reward.size() > EmailData::MAX_ATTACHMENTS)
        return false;

    mail.hasAttachment = !reward.empty();
    const auto& catalogue = loadCfg<cfg_reward_id_key>();
    std::vector<std::string_view> unknown;
    for (const auto& entry : reward.items()) {
        if (catalogue.canShow(entry.key()))
            mail.attachments.push_back({entry.key(), *pto::jsonInt(entry.value())});
        else
            unknown.push_back(entry.key());
    }
    // Once, as the mail arrives: its row shows no tile for them.
    if (!unknown.empty())
        gLogger::info(T("a mail's attachment holds %d items that the catalogue lacks, the first %s", unknown.size(),
                        unknown.front()));
    return true;
}

/// What the row shows of the mail, or nothing when the mail is beyond the bounds.
std::optional<StoredMail> readMail(const pto::Mail& record)
{
    const std::size_t bytes =
        record.glbkey.size() + record.reward.size() + record.sender.name.size() + record.message.msg.size();
    if (bytes > EmailData::MAX_MAIL_BYTES)
        return std::nullopt;
    StoredMail mail{.record = record};
    if (!readAttachment(mail))
        return std::nullopt;
    mail.text = record.message.type == 0 ? record.message.msg : EmailData::unpackFMTMsgId(record.message.msg);
    return mail;
}

void logRefused(std::size_t count)
{
    gLogger::warn(T("mails: %d refused, larger than %d bytes or with more than %d attachments", count,
                    EmailData::MAX_MAIL_BYTES, EmailData::MAX_ATTACHMENTS));
}

/// Mails not yet taken first, each group in its order, and no more than `MAX_MAILS` of them.
void putUntakenFirst(std::vector<StoredMail>& mails)
{
    std::stable_partition(mails.begin(), mails.end(), [](const StoredMail& mail) { return mail.record.isPicked == 0; });
    keepAtMost(mails, EmailData::MAX_MAILS, "mails");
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
    for (StoredMail& mail : _mails)
        if (mail.record.glbkey == glbkey)
            mail.record.isPicked = 1;
    putUntakenFirst(_mails);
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

void EmailData::rpc_client_mail_list(const pto::rpc_client_mail_list& message)
{
    _mails.clear();
    std::size_t refused = 0;
    for (const pto::Mail& record : message.mails) {
        if (auto mail = readMail(record))
            _mails.push_back(std::move(*mail));
        else
            ++refused;
    }
    if (refused > 0)
        logRefused(refused);
    putUntakenFirst(_mails);
    doPtoCallBack(message);
}

void EmailData::rpc_client_mail_del(const pto::rpc_client_mail_del& message)
{
    std::erase_if(_mails, [&](const StoredMail& mail) { return mail.record.glbkey == message.glbkey; });
    doPtoCallBack(message);
}

void EmailData::rpc_client_mail_add(const pto::rpc_client_mail_add& message)
{
    if (auto mail = readMail(message.mail)) {
        _mails.insert(_mails.begin(), std::move(*mail));
        putUntakenFirst(_mails);
    } else {
        logRefused(1);
    }
    doPtoCallBack(message);
}

} // namespace moru
