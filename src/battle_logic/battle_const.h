/// The fixed numbers of a match: sides, rates, the size of a board and the limits of a moru.
#pragma once

#include "tool/math_tool.h"

#include <array>
#include <cstddef>

namespace moru {

/// A side is 1 or 2, as on the wire. Every frame handles the first side before the second.
namespace SIDE {
inline constexpr int FIRST = 1;
inline constexpr int SECOND = 2;
} // namespace SIDE

inline constexpr std::array<int, 2> SIDES{SIDE::FIRST, SIDE::SECOND};

constexpr bool isSide(int side)
{
    return side == SIDE::FIRST || side == SIDE::SECOND;
}

constexpr int OPPONENT_SIDE(int side)
{
    return side == SIDE::FIRST ? SIDE::SECOND : SIDE::FIRST;
}

/// Sides, cells, deck slots and stars count from 1; this is their place in an array.
constexpr std::size_t toIndex(int number)
{
    return static_cast<std::size_t>(number - 1);
}

/// Chances and modifiers are per mille.
inline constexpr double RATE_VALUE = 1000;

inline constexpr int MAX_MORU_TEMPLATE_NUM = 5;
inline constexpr int ARENA_WIDTH = 5;
inline constexpr int ARENA_HEIGHT = 3;
inline constexpr int MAX_MORU_NUM = ARENA_WIDTH * ARENA_HEIGHT;

inline constexpr int MAX_STAR_NUM = 7;
inline constexpr int MAX_GRADE = 5;

/// Where the pips of a moru with n stars sit, relative to its centre; its shots start from them. Row n - 1 uses its
/// first n entries.
inline constexpr std::array<std::array<Point, MAX_STAR_NUM>, MAX_STAR_NUM> STAR_POS_MAP{{
    {{{0, 0}}},
    {{{-12, -16}, {13, 16}}},
    {{{0, 0}, {15, 18}, {-15, -18}}},
    {{{14, 15}, {-14, 15}, {14, -15}, {-14, -15}}},
    {{{0, 0}, {14, 15}, {-14, 15}, {14, -15}, {-14, -15}}},
    {{{0, 22}, {19, 11}, {19, -11}, {0, -22}, {-19, 11}, {-19, -11}}},
    {},
}};

/// The offset of pip `index` (1 to `star`).
constexpr Point getStarPos(int star, int index)
{
    return STAR_POS_MAP[toIndex(star)][toIndex(index)];
}

} // namespace moru
