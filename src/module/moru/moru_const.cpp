/*
 * Answers both colour questions from one constant table in which the position of an entry is its
 * moru type. Types count from 1 and the array from 0, so every lookup goes through colorsOf(),
 * which shifts the number and checks it.
 */
#include "module/moru/moru_const.h"

#include "data/cfg_moru.h"

#include <array>

namespace moru::moru_const {
namespace {

// The base colours are named once here, so a change to one recolours every type in its group.
constexpr host::Color RED{255, 25, 0};
constexpr host::Color SKY{0, 200, 255};
constexpr host::Color TEAL{0, 240, 190};
constexpr host::Color GREEN{0, 220, 25};
constexpr host::Color YELLOW{255, 216, 0};
constexpr host::Color BROWN{100, 50, 0};
constexpr host::Color PINK{255, 0, 200};
constexpr host::Color VIOLET{156, 0, 255};

struct TypeColors {
    host::Color own;
    host::Color group;
};

// The order is the key: an entry inserted in the middle would shift the colours of all later
// types. The length is fixed by MORU_TYPE_COUNT, so an entry too many does not compile. Own
// colours need not be unique; 23 and 27 have the same.
constexpr std::array<TypeColors, MORU_TYPE_COUNT> colors{{
    {{196, 45, 29}, RED},     // 1
    {{177, 67, 0}, YELLOW},   // 2
    {{0, 109, 118}, TEAL},    // 3
    {{1, 107, 88}, GREEN},    // 4
    {{30, 86, 189}, SKY},     // 5
    {{178, 60, 83}, BROWN},   // 6
    {{188, 18, 170}, PINK},   // 7
    {{123, 29, 214}, VIOLET}, // 8
    {{0, 99, 128}, TEAL},     // 9
    {{90, 15, 218}, VIOLET},  // 10
    {{136, 90, 0}, YELLOW},   // 11
    {{2, 113, 41}, GREEN},    // 12
    {{118, 29, 169}, PINK},   // 13
    {{196, 1, 33}, RED},      // 14
    {{10, 118, 174}, TEAL},   // 15
    {{9, 99, 183}, TEAL},     // 16
    {{62, 52, 80}, BROWN},    // 17
    {{123, 31, 146}, PINK},   // 18
    {{195, 46, 0}, YELLOW},   // 19
    {{150, 55, 22}, YELLOW},  // 20
    {{0, 139, 3}, GREEN},     // 21
    {{211, 0, 119}, RED},     // 22
    {{139, 12, 51}, RED},     // 23
    {{10, 92, 169}, SKY},     // 24
    {{117, 42, 255}, VIOLET}, // 25
    {{4, 79, 148}, SKY},      // 26
    {{139, 12, 51}, RED},     // 27
    {{14, 105, 183}, TEAL},   // 28
    {{129, 28, 39}, BROWN},   // 29
    {{53, 71, 235}, SKY},     // 30
    {{0, 72, 180}, SKY},      // 31
    {{86, 23, 228}, VIOLET},  // 32
    {{0, 135, 38}, GREEN},    // 33
    {{127, 25, 21}, RED},     // 34
    {{200, 10, 184}, PINK},   // 35
    {{143, 23, 199}, VIOLET}, // 36
    {{152, 72, 0}, YELLOW},   // 37
    {{8, 97, 154}, TEAL},     // 38
    {{0, 111, 97}, GREEN},    // 39
    {{45, 43, 159}, VIOLET},  // 40
    {{44, 26, 214}, SKY},     // 41
    {{139, 8, 200}, PINK},    // 42
    {{32, 79, 198}, SKY},     // 43
    {{157, 67, 7}, YELLOW},   // 44
}};

const TypeColors& colorsOf(int qxType)
{
    // Type 1 reads index 0. For type 0 the unsigned subtraction wraps to the largest std::size_t,
    // so at() throws for it just as for a number past the table.
    return colors.at(static_cast<std::size_t>(qxType) - 1);
}

} // namespace

host::Color COLOR(int qxType)
{
    return colorsOf(qxType).own;
}

host::Color COLOR_GROUP(int qxType)
{
    return colorsOf(qxType).group;
}

} // namespace moru::moru_const
