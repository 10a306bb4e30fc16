/*
 * Turns a type number into an object through a table of maker functions, one for each class, and
 * initialises it before handing it out. Both deck templates and morus on the board take this path,
 * with the side passed through unchanged.
 */
#include "battle_logic/factory/moru_factory.h"

#include "battle_logic/battle_obj/moru/area_moru.h"
#include "battle_logic/battle_obj/moru/aura_moru.h"
#include "battle_logic/battle_obj/moru/hit_moru.h"
#include "battle_logic/battle_obj/moru/merge_moru.h"
#include "battle_logic/battle_obj/moru/status_moru.h"
#include "battle_logic/battle_obj/moru/timed_moru.h"
#include "battle_logic/battle_obj/moru/trap_moru.h"

namespace moru::moru_factory {
namespace {

// Every instance has the same signature whatever the class, which lets plain function pointers to
// them share one array.
template <class Type>
MoruPtr make(PlayerObj& board, int side, const MoruBuildInfo& info)
{
    return std::make_shared<Type>(board, side, info);
}

// The position is the key: the entries must stay in type order without gaps, since swapping two
// would build the wrong class and the size check below would not notice.
constexpr std::array MAKERS{
    make<MoruObj_1>,  make<MoruObj_2>,  make<MoruObj_3>,  make<MoruObj_4>,  make<MoruObj_5>,  make<MoruObj_6>,
    make<MoruObj_7>,  make<MoruObj_8>,  make<MoruObj_9>,  make<MoruObj_10>, make<MoruObj_11>, make<MoruObj_12>,
    make<MoruObj_13>, make<MoruObj_14>, make<MoruObj_15>, make<MoruObj_16>, make<MoruObj_17>, make<MoruObj_18>,
    make<MoruObj_19>, make<MoruObj_20>, make<MoruObj_21>, make<MoruObj_22>, make<MoruObj_23>, make<MoruObj_24>,
    make<MoruObj_25>, make<MoruObj_26>, make<MoruObj_27>, make<MoruObj_28>, make<MoruObj_29>, make<MoruObj_30>,
    make<MoruObj_31>, make<MoruObj_32>, make<MoruObj_33>, make<MoruObj_34>, make<MoruObj_35>, make<MoruObj_36>,
    make<MoruObj_37>, make<MoruObj_38>, make<MoruObj_39>, make<MoruObj_40>, make<MoruObj_41>, make<MoruObj_42>,
    make<MoruObj_43>, make<MoruObj_44>,
};
static_assert(MAKERS.size() == MORU_TYPE_COUNT);

} // namespace

MoruPtr createObj(PlayerObj& board, int side, const MoruBuildInfo& info)
{
    // A type past the end of the table, such as 45 with 44 entries, falls back to the plain
    // MoruObj.
    const std::size_t index = toIndex(info.qxType);
    MoruPtr moru = (index < MAKERS.size() ? MAKERS[index] : make<MoruObj>)(board, side, info);
    // Runs on the finished object, already held by its shared pointer; neither is true yet inside
    // a constructor.
    moru->init();
    return moru;
}

} // namespace moru::moru_factory
