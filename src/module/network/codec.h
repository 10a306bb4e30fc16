/// Packs messages into packages and unpacks them again, as a schema describes them. It serves both ends of a
/// connection.
#pragma once

#include "host/net/package.h"
#include "module/network/binding.h"
#include "module/network/schema.h"

namespace moru::pto {

inline constexpr int MAX_ARRAY_COUNT = 10'000;
/// A record without fields takes no bytes, so the size of a package does not bound the number of its values.
inline constexpr int MAX_VALUES = 100'000;

/// A message as it was read from a package.
struct Call {
    int id = 0;
    std::string name;
    Args args;
};

/// Throws a ProtocolError when the schema lacks the id or the arguments do not fit it.
host::PackageWriter pack(const Schema& schema, int id, const Args& args);

template <typename Message>
host::PackageWriter pack(const Schema& schema, Message message)
{
    return pack(schema, schema.idOf(Message::NAME), toArgs(std::move(message)));
}

/// Throws a ProtocolError when the schema lacks the id, or the package is short or exceeds a limit.
Call unpack(const Schema& schema, host::PackageReader& package);

} // namespace moru::pto
