/// Mails that a hostile server sends, beyond any bound of the mail store.
#pragma once

#include "module/network/pto_records.h"

namespace moru::test {

/// As large as a package carries: its attachment names some 88,000 items that the catalogue lacks. The key is
/// "huge" and the index.
pto::Mail hugeMail(int index);

} // namespace moru::test
