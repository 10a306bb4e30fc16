/*
 * Turns one typed line such as "name(1,(2,3))" into a call. The text before the first round
 * bracket is looked up as a stub, then as a handler, and the rest is read as a JSON array whose
 * elements become loose Values. Protocol errors on the way end in the log.
 */
#include "module/debug/simul_rpc.h"

#include "module/debug/console_text.h"
#include "module/network/rpc.h"
#include "module/network/untrusted_json.h"
#include "tool/logger.h"

#include <algorithm>

namespace moru::simul_rpc {
namespace {

using Json = nlohmann::json;

// Declared ahead because lists and values convert each other recursively.
pto::Value toValue(const Json& json);

pto::Value::List toList(const Json& array)
{
    pto::Value::List list;
    std::transform(array.begin(), array.end(), std::back_inserter(list), toValue);
    return list;
}

pto::Value toValue(const Json& json)
{
    // A number that jsonInt does not take matches none of the later tests either and ends in the
    // exception.
    if (const auto number = pto::jsonInt(json))
        return *number;
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_array())
        return pto::Value(toList(json));
    if (!json.is_object())
        throw pto::ProtocolError("an argument must be an integer, a text, a list or a record");
    pto::Value::Record record;
    for (const auto& member : json.items())
        record.push_back({member.key(), toValue(member.value())});
    return pto::Value(std::move(record));
}

pto::Args parseArguments(std::string text)
{
    // "(1,(2,3))" becomes "[1,[2,3]]", and "()" an empty argument list.
    std::ranges::replace(text, '(', '[');
    std::ranges::replace(text, ')', ']');
    const Json json = pto::parseJson(text);
    if (!json.is_array())
        throw pto::ProtocolError("the arguments are not JSON");
    return toList(json);
}

} // namespace

void doRPC(std::string text)
{
    text = console::withoutBlanks(text);
    const auto bracket = text.find('(');
    if (bracket == std::string::npos)
        return;
    const std::string name = text.substr(0, bracket);
    try {
        // A stub wins over a handler of the same name. With neither, nothing happens and the
        // arguments are not even parsed.
        if (rpc().hasStub(name))
            rpc().callStub(name, parseArguments(text.substr(bracket)));
        else if (const auto* handler = pto::handlers().find(name))
            (*handler)(parseArguments(text.substr(bracket)));
    } catch (const pto::ProtocolError& error) {
        gLogger::error(T("doRPC error. %s, function name=%s", error.what(), name));
    }
}

} // namespace moru::simul_rpc
