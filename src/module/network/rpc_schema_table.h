/// The schemas that the client carries.
#pragma once

#include "module/network/schema.h"

namespace moru::pto {

/// The built-in schema, derived from the message structs of the catalogue.
const Schema& rpc_schema_table();

/// The three messages that are known before any schema is installed.
Schema bootstrapSchema();

} // namespace moru::pto
