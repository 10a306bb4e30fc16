#include "module/pto_data/login_data.h"

#include "module/network/checks.h"
#include "module/network/handler_registry.h"
#include "module/shell/shell.h"
#include "module/user/user.h"

namespace moru {

LoginData::LoginData(pto::HandlerRegistry& handlers, User& user, Shell& shell) : _user(user)
{
    passOn<pto::rpc_client_version_return, pto::rpc_client_update_pto_str, pto::rpc_client_req_ls_return,
           pto::rpc_client_close_reason, pto::rpc_client_login_internal_token, pto::rpc_client_user_login_finish,
           pto::rpc_client_ping_response, pto::rpc_client_enter_scene>(handlers);
    handlers.add(*this, &LoginData::rpc_client_user_prop);
    handlers.add(*this, &LoginData::rpc_client_user_setname);
    handlers.add<pto::rpc_client_user_prop_update>(
        [this](const auto& message) { doPtoCallBack(rpc_client_player_prop_update{message.value}); });
    handlers.add<pto::rpc_client_tell_me>([&shell](const auto& message) { shell.tellMe(message.text); });
    // This client measures no latency.
    handlers.add<pto::rpc_client_latency>([](const auto& /*message*/) {});
}

void LoginData::rpc_client_user_prop(const pto::rpc_client_user_prop& message)
{
    pto::requireRange("grade", message.prop.grade, 0);
    pto::requireRange("win count", message.prop.win, 0);
    pto::requireRange("lose count", message.prop.lose, 0);
    _user.initProp(message.prop);
    doPtoCallBack(message);
}

void LoginData::rpc_client_user_setname(const pto::rpc_client_user_setname& message)
{
    if (message.result == 1 && !changeName.empty())
        _user.rename(changeName);
    doPtoCallBack(message);
}

} // namespace moru
