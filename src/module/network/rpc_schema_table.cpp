#include "module/network/rpc_schema_table.h"

#include "module/network/binding.h"
#include "module/network/pto_catalogue.h"

#include <algorithm>

namespace moru::pto {
namespace {

class SchemaBuilder {
public:
    template <typename... Messages>
    Schema build(MessageList<Messages...> /*catalogue*/)
    {
        int id = FIRST_MESSAGE_ID;
        (add<Messages>(id++), ...);
        return std::move(_schema);
    }

private:
    template <typename Message>
    void add(int id)
    {
        FunctionCfg& function = _schema.function_cfg[id];
        function.function_name = Message::NAME;
        Message message;
        forEachArg(message, [&](auto& arg) { function.args.push_back(typeOf(arg)); });
    }

    static WireType typeOf(int& /*member*/) { return {type_code::INT}; }
    static WireType typeOf(std::optional<int>& /*member*/) { return {type_code::INT}; }
    static WireType typeOf(std::string& /*member*/) { return {type_code::STRING}; }
    static WireType typeOf(Buffer& /*member*/) { return {type_code::BUFFER}; }
    static WireType typeOf(Value& any) { return {any.as<int>() ? type_code::INT : type_code::STRING}; }

    template <typename T>
    WireType typeOf(std::vector<T>& /*member*/)
    {
        T element{};
        WireType array = typeOf(element);
        array.type += type_code::ARRAY;
        return array;
    }

    template <typename Record>
    WireType typeOf(Record& record)
    {
        auto& classes = _schema.class_cfg;
        auto known = std::ranges::find(classes, std::string_view(Record::NAME), &ClassCfg::class_name);
        if (known == classes.end()) {
            ClassCfg added{Record::NAME, {}};
            record.fields([&](const char* name, auto& member) { added.field.push_back({name, typeOf(member)}); });
            known = classes.insert(classes.end(), std::move(added));
        }
        return {type_code::STRUCT, static_cast<int>(known - classes.begin())};
    }

    Schema _schema;
};

} // namespace

const Schema& rpc_schema_table()
{
    static const Schema schema = SchemaBuilder().build(Catalogue{});
    return schema;
}

Schema bootstrapSchema()
{
    constexpr WireType number{type_code::INT};
    constexpr WireType text{type_code::STRING};
    Schema schema;
    schema.function_cfg = {
        {2, {rpc_server_version::NAME, {text, text, text}}},
        {3, {rpc_client_version_return::NAME, {number, text}}},
        {4, {rpc_client_update_pto_str::NAME, {WireType{type_code::BUFFER}}}},
    };
    return schema;
}

} // namespace moru::pto
