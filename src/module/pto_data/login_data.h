/// The store of the login messages, which also keeps the profile up to date.
#pragma once

#include "module/network/pto_pushes.h"
#include "module/pto_data/base_pto_data.h"

namespace moru {

class Shell;
class User;

/// The callback key under which rpc_client_user_prop_update is passed on.
struct rpc_client_player_prop_update {
    pto::Value value;
};

class LoginData final
    : public BasePtoData<pto::rpc_client_version_return, pto::rpc_client_update_pto_str, pto::rpc_client_req_ls_return,
                         pto::rpc_client_close_reason, pto::rpc_client_login_internal_token,
                         pto::rpc_client_user_login_finish, pto::rpc_client_ping_response, pto::rpc_client_user_prop,
                         rpc_client_player_prop_update, pto::rpc_client_enter_scene, pto::rpc_client_user_setname> {
public:
    LoginData(pto::HandlerRegistry& handlers, User& user, Shell& shell);

    /// The name last asked for, which the profile takes when the server accepts it.
    std::string changeName;

private:
    void rpc_client_user_prop(const pto::rpc_client_user_prop& message);
    void rpc_client_user_setname(const pto::rpc_client_user_setname& message);

    User& _user;
};

LoginData& login_data();

} // namespace moru
