/// Geometry and colours as compiled resources write them: lists of numbers.
#pragma once

#include "host/render/color.h"
#include "host/render/geometry.h"
#include "tool/json_view.h"

namespace moru::host {

inline Vec2 readVec2(const JsonView& json)
{
    const auto [x, y] = json.as<std::array<double, 2>>();
    return {x, y};
}

inline Insets readInsets(const JsonView& json)
{
    const auto [left, top, right, bottom] = json.as<std::array<double, 4>>();
    return {left, top, right, bottom};
}

inline Color readColor(const JsonView& json)
{
    const auto [red, green, blue, alpha] = json.as<std::array<double, 4>>();
    return Color::of(red, green, blue, alpha);
}

/// A field that may be absent, through one of the readers above.
template <class Value>
std::optional<Value> readOptional(const JsonView& json, std::string_view key, Value (*read)(const JsonView&))
{
    const auto field = json.find(key);
    return field ? std::optional(read(*field)) : std::nullopt;
}

} // namespace moru::host
