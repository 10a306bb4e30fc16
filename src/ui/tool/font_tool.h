/// The two fonts: one for texts and one for numbers.
#pragma once

#include "host/node/label.h"

namespace moru::gFontTool {

constexpr std::string_view getDefaultTextFont()
{
    return host::TEXT_FONT;
}

constexpr std::string_view getDefaultNumFont()
{
    return host::NUMBER_FONT;
}

inline std::shared_ptr<host::Label> createDefaultTTFLabel(double size = 24)
{
    return host::make<host::Label>("", size, getDefaultTextFont());
}

inline std::shared_ptr<host::Label> createDefaultTTFLabelNum(double size = 24)
{
    return host::make<host::Label>("", size, getDefaultNumFont());
}

} // namespace moru::gFontTool
