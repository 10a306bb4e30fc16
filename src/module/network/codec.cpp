/*
 * Translates between loose arguments and the binary package of a message, led at run time by the
 * schema. A package holds the message id and then the arguments in schema order, with no names or
 * type marks, so both ends must agree on the schema. pack() and unpack() find the function by its
 * id; a Packer or an Unpacker then walks its types recursively and takes the limits and error
 * texts from MessageWalk. Package errors met during the walk are rethrown as ProtocolError.
 */
#include "module/network/codec.h"

#include <fmt/format.h>

namespace moru::pto {
namespace {

const FunctionCfg& findFunction(const Schema& schema, int id)
{
    const FunctionCfg* function = schema.get_cfg_by_pid(id);
    if (!function)
        throw ProtocolError(fmt::format("pid:{} protocol undefined", id));
    return *function;
}

// The types that may stand inside an array. Arrays are not among them, so an array cannot directly
// hold another.
bool isElementType(int type)
{
    return type == type_code::INT || type == type_code::STRING || type == type_code::STRUCT;
}

/// What packing and unpacking share: the walk over the types of one message, and its errors.
class MessageWalk {
protected:
    MessageWalk(const Schema& schema, const FunctionCfg& function) : _schema(schema), _function(function) {}

    const std::vector<WireType>& argTypes() const { return _function.args; }

    [[noreturn]] void fail(std::string_view reason) const
    {
        throw ProtocolError(fmt::format("{}, function name={}", reason, _function.function_name));
    }

    /// The type under which a top-level argument travels, or nothing when it takes no room in the package.
    std::optional<WireType> carriedAs(WireType arg) const
    {
        // Outside a request a buffer travels as a string. In a request it is not converted and has
        // to pass the next test like any other type.
        if (arg.type == type_code::BUFFER && !isRequest(_function.function_name))
            return WireType{type_code::STRING};
        // Every code from ARRAY upward passes here; elementOf() refuses the bad ones later.
        if (isElementType(arg.type) || arg.type >= type_code::ARRAY)
            return arg;
        return std::nullopt;
    }

    WireType elementOf(WireType array) const
    {
        // An array's code is ARRAY plus the code of its element, so ARRAY + INT yields INT. The
        // first test also stops the codes below ARRAY that fall into the default branches of the
        // switches.
        if (array.type < type_code::ARRAY || !isElementType(array.type - type_code::ARRAY))
            fail(fmt::format("type {} is not allowed here", array.type));
        return {array.type - type_code::ARRAY, array.class_index};
    }

    const std::vector<FieldCfg>& fieldsOf(int classIndex, int depth) const
    {
        // A top-level record has depth 0 and its fields depth 1. Without the limit, a class that
        // contains itself would recurse without end.
        if (depth >= MAX_DEPTH)
            fail("records nest too deeply");
        // A schema may refer to a class that it does not define, so the index is checked before
        // the cast to an unsigned type.
        if (classIndex < 0 || classIndex >= std::ssize(_schema.class_cfg))
            fail(fmt::format("class {} undefined", classIndex));
        return _schema.class_cfg[static_cast<std::size_t>(classIndex)].field;
    }

    void checkCount(std::ptrdiff_t count) const
    {
        // The count is signed so that a negative one read from a package is caught before it sizes
        // a container.
        if (count < 0 || count > MAX_ARRAY_COUNT)
            fail(fmt::format("array count {} out of range", count));
    }

private:
    // Held by reference, which is enough because a walk lives no longer than one pack() or
    // unpack() call.
    const Schema& _schema;
    const FunctionCfg& _function;
};

class Packer : MessageWalk {
public:
    Packer(const Schema& schema, const FunctionCfg& function) : MessageWalk(schema, function) {}

    host::PackageWriter run(int id, const Args& args)
    {
        // Arguments that take no room in the package count too, so the caller must pass a value
        // for them, although it is neither checked nor written.
        if (args.size() != argTypes().size())
            fail(fmt::format("args len mismatch, except {}, given {}", argTypes().size(), args.size()));
        try {
            _package.pushInt(id);
            for (std::size_t i = 0; i < args.size(); ++i) {
                if (const auto type = carriedAs(argTypes()[i]))
                    pack_value(args[i], *type, 0);
            }
        } catch (const host::PackageError& error) {
            fail(error.what());
        }
        // The package is moved out, so a Packer is good for one run.
        return std::move(_package);
    }

private:
    template <typename T>
    const T& expect(const Value& value, std::string_view kind, int depth) const
    {
        const T* content = value.as<T>();
        if (!content) {
            // A field's value is never quoted, because it may be a token.
            fail(fmt::format("args type mismatch, except {}, given {}:{}", kind, value.kindName(),
                             depth > 0 ? "..." : value.toLogText()));
        }
        return *content;
    }

    void pack_value(const Value& value, WireType type, int depth)
    {
        switch (type.type) {
        case type_code::INT:
            return _package.pushInt(expect<int>(value, "number", depth));
        case type_code::STRING:
            return _package.pushString(expect<std::string>(value, "string", depth));
        case type_code::STRUCT:
            return pack_struct(value, type.class_index, depth);
        default:
            return pack_array(elementOf(type), expect<Value::List>(value, "list", depth), depth);
        }
    }

    void pack_struct(const Value& record, int classIndex, int depth)
    {
        expect<Value::Record>(record, "record", depth);
        // The schema sets the order of the fields, whatever their order in the record. A missing
        // field fails, while a surplus one is left out silently.
        for (const FieldCfg& field : fieldsOf(classIndex, depth)) {
            const Value* value = record.find(field.field_name);
            if (!value)
                fail(fmt::format("field {} is missing", field.field_name));
            pack_value(*value, field.type, depth + 1);
        }
    }

    void pack_array(WireType element, const Value::List& list, int depth)
    {
        checkCount(std::ssize(list));
        // The count goes first: the list 7, 8 is written as 2, 7, 8. checkCount() has bounded it,
        // so the cast loses nothing.
        _package.pushInt(static_cast<int>(list.size()));
        // The depth stays the same, because only records add to the nesting.
        for (const Value& value : list)
            pack_value(value, element, depth);
    }

    host::PackageWriter _package;
};

class Unpacker : MessageWalk {
public:
    Unpacker(const Schema& schema, const FunctionCfg& function, host::PackageReader& package)
        : MessageWalk(schema, function), _package(package)
    {}

    Args run()
    {
        Args args;
        try {
            for (const WireType arg : argTypes()) {
                const auto type = carriedAs(arg);
                // An argument that is not in the package still gets an empty Value, so that the
                // later ones keep their positions.
                args.push_back(type ? unpack_value(*type, 0) : Value());
            }
        } catch (const host::PackageError& error) {
            fail(error.what());
        }
        return args;
    }

private:
    Value unpack_value(WireType type, int depth)
    {
        switch (type.type) {
        case type_code::INT:
            return _package.readInt();
        case type_code::STRING:
            return _package.readString();
        case type_code::STRUCT:
            return unpack_struct(type.class_index, depth);
        default:
            return unpack_array(elementOf(type), depth);
        }
    }

    Value unpack_struct(int classIndex, int depth)
    {
        const auto& fields = fieldsOf(classIndex, depth);
        auto record = makeRoom<Value::Record>(std::ssize(fields));
        for (const FieldCfg& field : fields)
            record.push_back({field.field_name, unpack_value(field.type, depth + 1)});
        return Value(std::move(record));
    }

    Value unpack_array(WireType element, int depth)
    {
        const int count = _package.readInt();
        checkCount(count);
        auto list = makeRoom<Value::List>(count);
        for (int i = 0; i < count; ++i)
            list.push_back(unpack_value(element, depth));
        return Value(std::move(list));
    }

    template <typename Container>
    Container makeRoom(std::ptrdiff_t count)
    {
        // One budget serves the whole message and is charged before memory is reserved, because a
        // few bytes can announce large nested arrays. A list of 1000 records with 3 fields each
        // costs 1000 and then 3 per record, 4000 in all. Top-level arguments are not charged.
        _valuesLeft -= count;
        if (_valuesLeft < 0)
            fail("too many values");
        Container container;
        container.reserve(static_cast<std::size_t>(count));
        return container;
    }

    host::PackageReader& _package;
    std::ptrdiff_t _valuesLeft = MAX_VALUES;
};

} // namespace

host::PackageWriter pack(const Schema& schema, int id, const Args& args)
{
    return Packer(schema, findFunction(schema, id)).run(id, args);
}

Call unpack(const Schema& schema, host::PackageReader& package)
{
    // The id is read outside the Unpacker's try block, so a package too short for it is refused
    // here with a ProtocolError.
    if (package.remaining() < sizeof(std::int32_t))
        throw ProtocolError("the package has no message id");
    const int id = package.readInt();
    const FunctionCfg& function = findFunction(schema, id);
    return {id, function.function_name, Unpacker(schema, function, package).run()};
}

} // namespace moru::pto
