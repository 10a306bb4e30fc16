/*
 * Packs arguments into bytes and unpacks them under a schema, checking both the exact bytes and
 * the errors for what does not fit. The schema alone decides the layout, so small ones from
 * schemaOf serve where a case needs an odd type. Message structs sit on top: fromArgs and toArgs
 * turn untyped arguments into a struct and back.
 */
#include "module/session_test.h"

namespace moru::test {
namespace {

using namespace pto;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr WireType INT{type_code::INT};
constexpr WireType STRING{type_code::STRING};
constexpr WireType RECORD{type_code::STRUCT, 0};
constexpr WireType RECORDS{type_code::ARRAY + type_code::STRUCT, 0};

Call unpackBytes(const Schema& schema, std::string bytes)
{
    host::PackageReader reader(std::move(bytes));
    return unpack(schema, reader);
}

/// A schema of one message, with id 9, and one record type.
Schema schemaOf(std::vector<WireType> args, std::vector<FieldCfg> fields = {})
{
    return {{{9, {"rpc_client_sample", std::move(args)}}}, {{"Sample", std::move(fields)}}};
}

/// A value of that type in which no two numbers or texts are alike.
Value distinctValue(const Schema& schema, WireType type, int& counter)
{
    // An array's code is its element's code plus ARRAY. Two elements are made so that a swap would
    // show; a braced list is evaluated left to right, so their numbers rise.
    if (type.type >= type_code::ARRAY) {
        const WireType element{type.type - type_code::ARRAY, type.class_index};
        return Value(Value::List{distinctValue(schema, element, counter), distinctValue(schema, element, counter)});
    }
    if (type.type != type_code::STRUCT)
        return type.type == type_code::INT ? Value(++counter) : Value(std::to_string(++counter));
    Value::Record record;
    // This would not return for a record type that contains itself.
    for (const FieldCfg& field : schema.class_cfg.at(type.class_index).field)
        record.push_back({field.field_name, distinctValue(schema, field.type, counter)});
    return Value(std::move(record));
}

template <class... Messages>
auto typedRoundTrips(MessageList<Messages...> /*catalogue*/)
{
    // Two structs with the same name would share one entry and leave the map smaller than the
    // schema, which the size check in the test catches.
    return std::map<std::string, Args (*)(const Args&)>{
        {Messages::NAME, [](const Args& args) { return toArgs(fromArgs<Messages>(args)); }}...};
}

TEST(Codec, EveryMessageSurvivesTheWireAndItsStructUnderTheSchemaAsPushed)
{
    const Schema pushed = readSchema(writeSchema(rpc_schema_table()));
    const auto roundTrips = typedRoundTrips(Catalogue{});
    ASSERT_EQ(roundTrips.size(), pushed.function_cfg.size());
    for (const auto& [id, function] : rpc_schema_table().function_cfg) {
        int counter = 0;
        Args args;
        for (const WireType type : function.args)
            args.push_back(distinctValue(rpc_schema_table(), type, counter));
        // Packed under the local table but unpacked under the one that was written out and read
        // back, so a slip in the schema text shows as well.
        const Call call = unpackBytes(pushed, pack(rpc_schema_table(), id, args).bytes());
        EXPECT_EQ(toLogText(roundTrips.at(call.name)(call.args)), toLogText(args)) << function.function_name;
    }
}

TEST(Codec, APackageIsItsIdAndItsArgumentsWithACountBeforeEachArray)
{
    const Schema& schema = rpc_schema_table();
    const int setDeck = schema.idOf("rpc_server_moru_set_deck");
    EXPECT_EQ(pack(schema, rpc_server_moru_set_deck{2, {3, 12, 42, 43, 44}}).bytes(),
              packageOf({setDeck, 2, 5, 3, 12, 42, 43, 44}));
    EXPECT_EQ(pack(schema, rpc_server_moru_set_deck{2, {}}).bytes(), packageOf({setDeck, 2, 0}));
    // A record has no mark or count of its own; its fields simply follow.
    EXPECT_EQ(pack(schema, rpc_server_brpc_login{{7, 8, 9}}).bytes(),
              packageOf({schema.idOf("rpc_server_brpc_login"), 7, 8, 9}));
    // A bootstrap message has the same id in the full table, so its number means the same under
    // either schema.
    for (const auto& [id, function] : bootstrapSchema().function_cfg)
        EXPECT_EQ(schema.idOf(function.function_name), id);
}

TEST(Codec, UnknownCodesAndTheBuffersOfRequestsTakeNoRoom)
{
    const Schema schema{{{9, {"rpc_server_sample", {{3}, {type_code::BUFFER}, INT}}}}, {}};
    const std::string bytes = pack(schema, 9, {1, "text", 5}).bytes();
    // The unknown code 3 and the BUFFER write nothing, so 1 and "text" are dropped and come back
    // as null in their places.
    EXPECT_EQ(bytes, packageOf({9, 5}));
    EXPECT_EQ(toLogText(unpackBytes(schema, bytes).args), "null,null,5");
}

TEST(Codec, RefusesPackagesThatBreakTheSchemaOrALimit)
{
    // Sizes in a package are claims to be checked. One string announces 1 << 30 bytes and brings
    // none. Records without fields take no bytes, so eleven counts of 9999, each allowed alone,
    // would ask for 109989 values; hence a limit on the total. A record that holds itself would
    // nest without end.
    const struct {
        Schema schema;
        std::string bytes;
        const char* error;
    } cases[] = {
        {schemaOf({}), "", "no message id"},
        {schemaOf({}), packageOf({8}), "pid:8 protocol undefined"},
        {schemaOf({INT, INT}), packageOf({9, 1}), "function name=rpc_client_sample"},
        {schemaOf({STRING}), packageOf({9, 1 << 30}), "function name=rpc_client_sample"},
        {schemaOf({RECORDS}), packageOf({9, -1}), "array count -1"},
        {schemaOf({RECORDS}), packageOf({9, MAX_ARRAY_COUNT + 1}), "array count"},
        {schemaOf(std::vector(11, RECORDS)),
         packageOf({9, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999}), "too many values"},
        {schemaOf({RECORD}, {{"self", RECORD}}), packageOf({9}), "nest too deeply"},
        {schemaOf({{type_code::STRUCT, 1}}), packageOf({9}), "class 1 undefined"},
        {schemaOf({RECORD}, {{"text", {type_code::BUFFER}}}), packageOf({9, 0}), "type 5 is not allowed"},
        {schemaOf({{2 * type_code::ARRAY}}), packageOf({9, 0}), "is not allowed"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { unpackBytes(bad.schema, bad.bytes); }, ThrowsMessage<ProtocolError>(HasSubstr(bad.error)));
}

TEST(Codec, RefusesArgumentsThatDoNotFit)
{
    const Schema schema = schemaOf({STRING, RECORD}, {{"accessToken", INT}});
    const Value token(Value::Record{{"accessToken", "secret"}});
    const std::pair<Args, std::string> cases[] = {
        {{"a"}, "args len mismatch, except 2, given 1"},
        {{3, token}, "args type mismatch, except string, given number:3"},
        {{token, token}, R"(args type mismatch, except string, given record:{"accessToken":"..."})"},
        {{"a", token}, "args type mismatch, except number, given string:..."},
        {{"a", Value(Value::Record{})}, "field accessToken is missing"},
    };
    // Messages are compared whole. The text under accessToken shows as dots both inside its record
    // and alone, while the plain 3 is printed.
    for (const auto& bad : cases)
        EXPECT_THAT([&] { pack(schema, 9, bad.first); },
                    ThrowsMessage<ProtocolError>(bad.second + ", function name=rpc_client_sample"));
}

TEST(Codec, AStructTakesItsFieldsByNameAndKeepsDefaultsForTheMissing)
{
    const auto cardsOf = [](Value::Record card) {
        // The second argument is one more than the struct has and must be ignored.
        return fromArgs<rpc_client_moru_info>({Value(Value::List{Value(std::move(card))}), "surplus"}).cards;
    };
    // shine is no field of Card and is dropped; lv is missing and keeps its 1.
    const Card card = cardsOf({{"num", 4}, {"shine", "new"}, {"qxType", 7}}).at(0);
    EXPECT_EQ(std::tuple(card.qxType, card.lv, card.num), std::tuple(7, 1, 4));
    EXPECT_THAT([&] { cardsOf({{"lv", "high"}}); }, ThrowsMessage<ProtocolError>("lv must be a number, given string"));
}

TEST(Codec, TheSchemaReaderRefusesWhatIsNoSchema)
{
    // The 100'000 open brackets must end in an error, not in recursion until the stack runs out.
    // The later cases are sound JSON with one flaw each, such as an id that is no number, a line
    // break in a name or a type beyond the range of int.
    const std::string cases[] = {
        "",
        "[]",
        std::string(100'000, '['),
        R"({"function_cfg":{}})",
        R"({"function_cfg":{"x":{"function_name":"a","args":[]}},"class_cfg":[]})",
        R"({"function_cfg":{"2":{"function_name":"a\nb","args":[]}},"class_cfg":[]})",
        R"({"function_cfg":{"2":{"function_name":"a","args":[{"type":1e20,"class_index":-1}]}},"class_cfg":[]})",
        R"({"function_cfg":{},"class_cfg":[{"class_name":"A","field":[7]}]})",
    };
    for (const std::string& text : cases)
        EXPECT_THROW(readSchema(text), ProtocolError) << text.substr(0, 100);
}

} // namespace
} // namespace moru::test
