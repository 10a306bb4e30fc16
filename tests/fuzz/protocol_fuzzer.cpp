/// Feeds a logged-in client what a hostile server might send, then reads the stores as the screens do.
///
///     cmake --preset fuzz && cmake --build --preset fuzz
///     build/fuzz/bin/moru_fuzz -max_len=1024 -detect_leaks=0 -entropic=0 -runs=1000000
///
/// Leaks are still reported at the end; looking for them after each input would take half the time.
///
/// The first byte of an input chooses its way in. It needs no corpus: the mutator writes well-formed messages.
#include "module/debug/console.h"
#include "module/moru/moru_util.h"
#include "module/network/rpc.h"
#include "module/pto_data/arena_data.h"
#include "module/pto_data/battle_data.h"
#include "module/pto_data/moru_data.h"
#include "module/pto_data/notice_data.h"
#include "module/pto_data/page_ball_data.h"
#include "module/pto_data/rank_data.h"
#include "module/pto_data/skin_data.h"
#include "module/user/user.h"
#include "support/memory_socket.h"
#include "support/module/test_session.h"
#include "tool/event_mgr.h"
#include "tool/logger.h"
#include "tool/settings.h"

#include <algorithm>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace moru::test {
namespace {

enum class Way { GameBytes, BattleBytes, Text, Count };

constexpr int PASSES = 4;
constexpr int INPUTS_A_SESSION = 1000;

constexpr std::array SAMPLE_TEXTS{
    "",
    "mr10001",
    "com.kq.vq.12",
    R"({"gold":100,"QX0003":2})",
    R"x([61,"aT(b)c",3.5])x",
    R"({"action":"battleOver","param":{"win":1,"concede":1}})",
    R"({"action":"roundBegin","param":{}})",
    R"(/rpc rpc_server_moru_set_deck(1,(1,2,3,4,5)))",
    R"(/rpc rpc_client_moru_info([{"qxType":3,"lv":2}]))",
    R"({"function_cfg":{"1":{"function_name":"rpc_client_moru_info","args":[{"type":65538,"class_index":0}]}},)"
    R"("class_cfg":[{"class_name":"A","field":[{"field_name":"qxType","type":0,"class_index":-1},)"
    R"({"field_name":"more","type":65538,"class_index":0}]}]})",
};

/// Makes messages that fit the built-in schema, with values in and just around the ranges that the stores accept.
class MessageMaker {
public:
    explicit MessageMaker(unsigned seed) : _random(seed) {}

    std::size_t below(std::size_t count) { return _random() % count; }
    const char* text() { return SAMPLE_TEXTS[below(SAMPLE_TEXTS.size())]; }

    std::string package()
    {
        const auto& [id, function] = *std::next(_schema.function_cfg.begin(), below(_schema.function_cfg.size()));
        pto::Args args;
        for (const pto::WireType type : function.args)
            args.push_back(value(type));
        return host::framePackage(pto::pack(_schema, id, args).bytes());
    }

private:
    pto::Value value(pto::WireType type)
    {
        if (type.type >= pto::type_code::ARRAY) {
            pto::Value::List list(std::array{0, 1, 2, 5}[below(4)]);
            std::ranges::generate(list, [&] { return value({type.type - pto::type_code::ARRAY, type.class_index}); });
            return pto::Value(std::move(list));
        }
        if (type.type == pto::type_code::STRUCT) {
            pto::Value::Record record;
            for (const pto::FieldCfg& field : _schema.class_cfg[type.class_index].field)
                record.push_back({field.field_name, value(field.type)});
            return pto::Value(std::move(record));
        }
        if (type.type == pto::type_code::INT)
            return static_cast<int>(below(16) == 0 ? below(48) - 1 : below(2) + 1);
        return text();
    }

    const pto::Schema& _schema = pto::rpc_schema_table();
    std::minstd_rand _random;
};

/// Each of these throws, which ends the run, when a store let through a value that its readers cannot use.
void readStores()
{
    const auto draw = [](int qxType) { moru_util::getMoruIconInfo(qxType); };
    const auto drawBall = [&](const auto& ball) {
        draw(ball.qxType);
        LevelColumn().at(ball.lv);
    };
    for (const MoruClass& card : moru_data().collected())
        drawBall(pto::Ball{card.qxType, card.level});
    if (const pto::Deck* deck = page_ball_data().getCurDeck())
        for (std::size_t slot = 0; slot < MAX_MORU_TEMPLATE_NUM; ++slot)
            draw(deck->ballList.at(slot));
    std::ranges::for_each(arena_data().getCurBalls(), draw);
    std::ranges::for_each(arena_data().getSelectableBalls(), draw);
    for (const pto::HonorRankRow& row : rank_data().getHonorRankData())
        std::ranges::for_each(row.player.balls, drawBall);
    if (battle_data().getMyPlayerInfo().sideIndex != 0)
        std::ranges::for_each(battle_data().getOpponentPlayerInfo().balls, drawBall);
    SkinData::getSkinCfg().at(skin_data().getCurSkinId());
    notice_data().showNotice();
}

/// Setting up a session takes far longer than an input does, so one serves many and is reset between them.
class Client {
public:
    Client()
    {
        _test.peer.logIn();
        _battleRpc.updateBattlePto(pto::rpc_schema_table());
    }

    /// Its recordings grow, and a schema that an input installed would hide the handlers from the next.
    bool isSpent() const
    {
        return _inputs >= INPUTS_A_SESSION ||
               rpc().schema().function_cfg.size() != pto::rpc_schema_table().function_cfg.size();
    }

    void run(Way way, const std::string& input)
    {
        ++_inputs;
        gEventMgr.trigEvent(gEventConst::EV_REENTER_GAME);
        gUser().initProp(FakeServer::defaultProfile());

        MemorySocket socket;
        RpcChannel& channel = way == Way::BattleBytes ? _battleRpc : static_cast<RpcChannel&>(rpc());
        channel.setSocket(&socket);
        if (way == Way::Text) {
            console::run(input);
            socket.deliver(pto::pack(pto::rpc_schema_table(), pto::rpc_client_brpc_proto{input}));
            socket.deliver(
                pto::pack(pto::rpc_schema_table(),
                          pto::rpc_client_mail_add{{.reward = input, .message = {.type = 1, .msg = input}}}));
            socket.deliver(pto::pack(pto::rpc_schema_table(), pto::rpc_client_update_pto_str{{input}}));
        } else {
            // In two reads, so that a package is cut somewhere.
            socket.reportReceived(input.substr(0, input.size() / 2));
            channel.rpc_parse();
            socket.reportReceived(input.substr(input.size() / 2));
        }
        for (int pass = 0; pass < PASSES; ++pass)
            channel.rpc_parse();
        channel.setSocket(nullptr);
        readStores();
    }

private:
    TestSession _test;
    BattleRpc _battleRpc{pto::handlers()};
    int _inputs = 0;
};

Way wayOf(std::uint8_t firstByte)
{
    return static_cast<Way>(firstByte % static_cast<int>(Way::Count));
}

} // namespace
} // namespace moru::test

using namespace moru;

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    gIsClientVersion = true;
    // Every line is still built, since that handles the input too.
    gLogger::setSink([](std::string_view /*line*/) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto client = std::make_unique<test::Client>();
    if (client->isSpent()) {
        client.reset();
        client = std::make_unique<test::Client>();
    }
    if (size > 0)
        client->run(test::wayOf(data[0]), std::string(data + 1, data + size));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    test::MessageMaker maker(seed);
    if (size == 0 || maker.below(8) != 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    std::string input(data, data + size);
    if (test::wayOf(data[0]) == test::Way::Text)
        input.replace(1, std::string::npos, maker.text());
    else
        input.insert(1, maker.package());
    input.resize(std::min(input.size(), maxSize));
    std::ranges::copy(input, data);
    return input.size();
}
