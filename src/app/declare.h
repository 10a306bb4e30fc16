/// Introduces the screens' building blocks to the toolkit beneath them, before the first layout is loaded.
#pragma once

namespace moru {

void declare();

} // namespace moru
