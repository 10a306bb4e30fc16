/// The fixture of this folder: a session whose player is logged in, with the log captured.
#pragma once

#include "module/user/user.h"
#include "support/log_capture.h"
#include "support/module/test_session.h"
#include "tool/event_mgr.h"

#include <gmock/gmock.h>

namespace moru::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// Not connected yet.
struct OfflineTest : testing::Test, LogCapture, TestSession {
    bool logged(std::string_view text) const { return contains(text); }
};

struct SessionTest : OfflineTest {
    SessionTest() { peer.logIn(); }
};

/// One member of each item.
template <class Items, class Item, class Member>
std::vector<Member> each(const Items& items, Member Item::*member)
{
    std::vector<Member> members;
    members.reserve(items.size());
    for (const Item& item : items)
        members.push_back(item.*member);
    return members;
}

/// The bytes of a package of ints.
inline std::string packageOf(std::initializer_list<int> values)
{
    host::PackageWriter package;
    for (const int value : values)
        package.pushInt(value);
    return package.bytes();
}

} // namespace moru::test
