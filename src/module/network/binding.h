/// Converts between typed messages and loose arguments, by the `args` and `fields` lists of the structs.
#pragma once

#include "module/network/pto_pushes.h"
#include "module/network/value.h"

#include <type_traits>
#include <utility>

namespace moru::pto {

/// Calls `visit` with each argument of the message, in wire order.
template <typename Message>
void forEachArg(Message& message, auto&& visit)
{
    if constexpr (!std::is_empty_v<Message>)
        message.args([&](auto&... args) { (visit(args), ...); });
}

namespace detail {

[[noreturn]] void throwWrongKind(std::string_view where, std::string_view expected, const Value& given);

template <typename T>
const T& expect(const Value& value, std::string_view kind, std::string_view where)
{
    const T* content = value.as<T>();
    if (!content)
        throwWrongKind(where, kind, value);
    return *content;
}

/// How one C++ type is taken from a Value and turned into one. The general case is a record.
template <typename T>
struct Binding {
    static void read(const Value& value, T& record, std::string_view where)
    {
        expect<Value::Record>(value, "record", where);
        record.fields([&]<typename Member>(std::string_view name, Member& member) {
            if (const Value* field = value.find(name))
                Binding<Member>::read(*field, member, name);
        });
    }

    static Value write(T& record)
    {
        Value::Record fields;
        record.fields([&]<typename Member>(const char* name, Member& member) {
            fields.push_back({name, Binding<Member>::write(member)});
        });
        return Value(std::move(fields));
    }
};

template <>
struct Binding<int> {
    static void read(const Value& value, int& number, std::string_view where)
    {
        number = expect<int>(value, "number", where);
    }
    static Value write(int number) { return number; }
};

template <>
struct Binding<std::optional<int>> {
    static void read(const Value& value, std::optional<int>& number, std::string_view where)
    {
        number = expect<int>(value, "number", where);
    }
    static Value write(std::optional<int> number) { return number.value_or(0); }
};

template <>
struct Binding<std::string> {
    static void read(const Value& value, std::string& text, std::string_view where)
    {
        text = expect<std::string>(value, "string", where);
    }
    static Value write(std::string& text) { return std::move(text); }
};

template <>
struct Binding<Buffer> {
    static void read(const Value& value, Buffer& buffer, std::string_view where)
    {
        buffer.text = expect<std::string>(value, "string", where);
    }
    static Value write(Buffer& buffer) { return std::move(buffer.text); }
};

template <>
struct Binding<Value> {
    static void read(const Value& value, Value& any, std::string_view /*where*/) { any = value; }
    static Value write(Value& any) { return std::move(any); }
};

template <typename T>
struct Binding<std::vector<T>> {
    static void read(const Value& value, std::vector<T>& items, std::string_view where)
    {
        const auto& list = expect<Value::List>(value, "list", where);
        items.reserve(list.size());
        for (const Value& element : list)
            Binding<T>::read(element, items.emplace_back(), where);
    }

    static Value write(std::vector<T>& items)
    {
        Value::List list;
        list.reserve(items.size());
        for (T& item : items)
            list.push_back(Binding<T>::write(item));
        return Value(std::move(list));
    }
};

} // namespace detail

/// The typed form of the arguments. What is missing keeps its default and what is surplus is ignored, so that a server
/// may extend its schema; a value of the wrong kind throws a ProtocolError that names the field.
template <typename Message>
Message fromArgs(const Args& args)
{
    Message message;
    auto next = args.begin();
    forEachArg(message, [&]<typename Arg>(Arg& arg) {
        if (next == args.end())
            return;
        if (!next->isNothing())
            detail::Binding<Arg>::read(*next, arg, "an argument");
        ++next;
    });
    return message;
}

template <typename Message>
Args toArgs(Message message)
{
    Args args;
    forEachArg(message, [&]<typename Arg>(Arg& arg) { args.push_back(detail::Binding<Arg>::write(arg)); });
    return args;
}

} // namespace moru::pto
