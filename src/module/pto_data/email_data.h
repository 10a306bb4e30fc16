/// The player's mailbox, and the texts and attachments of its mails.
#pragma once

#include "data/item.h"
#include "module/network/pto_pushes.h"
#include "module/pto_data/base_pto_data.h"

namespace moru {

/// A mail as the server sent it, with what its row shows, read from it once when it arrived.
struct StoredMail {
    pto::Mail record;
    /// The items of the attachment that the catalogue knows, in key order.
    ItemList attachments;
    /// Also an attachment of items that the catalogue lacks can be claimed.
    bool hasAttachment = false;
    /// The mail's text, or what its template reference makes of it.
    std::string text;
};

class EmailData final
    : public BasePtoData<pto::rpc_client_mail_list, pto::rpc_client_mail_del, pto::rpc_client_mail_add> {
public:
    static constexpr int TYPE_SYS = 1;
    static constexpr int TYPE_ORG_M = 2;
    static constexpr int TYPE_ORG = 3;
    static constexpr int TYPE_AWARD = 4;
    static constexpr int TYPE_TOP = 5;
    static constexpr int TYPE_GOTO = 6;

    /// A mailbox of this many is far beyond what a server keeps for a player. Beyond it the last, taken ones first,
    /// are dropped.
    static constexpr std::size_t MAX_MAILS = 500;
    /// A row shows a title, four lines of text and a few tiles, and a letter of a few hundred characters is long, so
    /// no real mail comes near these bounds. A mail beyond them, its key, attachment, sender and text counted
    /// together, is refused: a full mailbox then holds some megabytes at most, read once.
    static constexpr std::size_t MAX_MAIL_BYTES = 16 * 1024;
    static constexpr std::size_t MAX_ATTACHMENTS = 20;

    explicit EmailData(pto::HandlerRegistry& handlers);

    /// The mails not yet taken come first. Within each group the order is the server's, a new mail at the front.
    const std::vector<StoredMail>& getEmailListData() const { return _mails; }
    /// For the row that sends the request, which does not wait for the server.
    void markPicked(std::string_view glbkey);

    /// The text of a mail that refers to a template: a JSON array of the template's id and its arguments.
    static std::string unpackFMTMsgId(const std::string& text);

    void onCleanUp() { _mails.clear(); }

private:
    void rpc_client_mail_list(const pto::rpc_client_mail_list& message);
    void rpc_client_mail_del(const pto::rpc_client_mail_del& message);
    void rpc_client_mail_add(const pto::rpc_client_mail_add& message);

    std::vector<StoredMail> _mails;
    Subscription _onReenter = onReenterGame([this] { onCleanUp(); });
};

EmailData& email_data();

} // namespace moru
