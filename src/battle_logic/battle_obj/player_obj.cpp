// The player's purse, the deck and the cells. The road is in player_obj_road.cpp.

#include "battle_logic/battle_obj/player_obj.h"

#include <algorithm>
#include <bitset>
#include <numeric>

namespace moru {
namespace {

/// Enough for a full board at its fastest, so that firing a pooled bullet allocates nothing.
constexpr std::size_t RESERVED_BULLETS = 1024;

using CellSet = std::bitset<MAX_MORU_NUM>;

/// Adds the resonance moru connected with that cell to the group.
void getConnectResonanceObj(const PlayerObj& board, int posIndex, CellSet& group)
{
    const MoruObj* moru = board.getMoru(posIndex);
    // The group doubles as the visited set. Without that test, two cells that touch would call
    // each other without end. An empty cell or a moru without resonance stops the search there, so
    // it also separates what lies on either side.
    if (!moru || !moru->isResonance() || group[toIndex(posIndex)])
        return;
    group.set(toIndex(posIndex));
    for (const int next : moru->getNextToPosIndexMap())
        getConnectResonanceObj(board, next, group);
}

bool isAnyMoru(const MoruObj& /*moru*/)
{
    return true;
}

} // namespace

// _record refers into the battle's own info, and _sp, _hp and _buyCost are read through it, so it
// must stay declared before them. _opponentPlayer is still null afterwards, and addMoru
// dereferences it, so setOpponentPlayer has to run before the first moru is placed.
PlayerObj::PlayerObj(BattleContext& battle, int side)
    : _battle(battle), _record(battle.getInfo().playerInfoList[toIndex(side)]), _sideIndex(side), _sp(_record.cfg.sp),
      _hp(_record.cfg.hp), _buyCost(_record.cfg.cost), _emptyGridList(MAX_MORU_NUM)
{
    _bulletList.reserve(RESERVED_BULLETS);
    // Cells are numbered from 1, and toIndex turns such a number into an array index.
    std::iota(_emptyGridList.begin(), _emptyGridList.end(), 1);
    std::ranges::transform(_record.balls, _moruTemplate.begin(), [this](const PlayerBattleInfo::Ball& ball) {
        return _battle.createMoru(*this, 0, {.qxType = ball.qxType, .level = ball.lv});
    });
}

std::array<const MoruObj*, MAX_MORU_TEMPLATE_NUM> PlayerObj::getMoruTemplate() const
{
    std::array<const MoruObj*, MAX_MORU_TEMPLATE_NUM> deck{};
    std::ranges::transform(_moruTemplate, deck.begin(), &MoruPtr::get);
    return deck;
}

const MoruObj* PlayerObj::getMoruTemplateByIndex(int index) const
{
    return index >= 1 && index <= MAX_MORU_TEMPLATE_NUM ? _moruTemplate[toIndex(index)].get() : nullptr;
}

const MoruObj* PlayerObj::getMoruTemplateByType(int qxType) const
{
    const auto found = std::ranges::find(_moruTemplate, qxType, &MoruObj::getType);
    return found == _moruTemplate.end() ? nullptr : found->get();
}

void PlayerObj::addSp(std::int64_t amount)
{
    _sp += amount;
    _battle.getListener().onSpChange(_sideIndex);
}

// All or nothing: with 50 SP a price of 50 passes and leaves 0, while a price of 51 changes
// nothing and the listener hears nothing.
bool PlayerObj::subSp(std::int64_t amount)
{
    if (_sp < amount)
        return false;
    addSp(-amount);
    return true;
}

void PlayerObj::addHp(int amount)
{
    _hp += amount;
    _battle.getListener().onHpChange(_sideIndex);
}

void PlayerObj::subHp(int amount)
{
    // The loss is capped at the lives that are left, so the count stops at exactly 0, which the
    // test below relies on: 3 taken from 2 takes 2.
    addHp(-std::min(amount, _hp));
    if (_hp == 0)
        _battle.onBattleOver(_sideIndex);
}

bool PlayerObj::buyMoru()
{
    // The payment is tested last because the test itself takes the SP. A full board must fail
    // before it, or the player would pay for nothing.
    if (!hasEmptyCell() || !subSp(_buyCost))
        return false;
    // The price rises after the payment: at a cost of 10 and a delta of 10, this moru costs 10 and
    // the next 20.
    _buyCost += _record.cfg.costDelta;
    // The type is drawn before the cell. Swapping the two draws would change the result for the
    // same random sequence.
    MoruBuildInfo info = getRandomMoruTemplateInfo();
    info.posIndex = getRandomEmptyPosIndex().value();
    addMoruByInfo(info);
    return true;
}

bool PlayerObj::moveMoru(int fromPosIndex, int toPosIndex)
{
    if (!getMoru(fromPosIndex) || !getMoru(toPosIndex))
        return false;
    // Copies, which keep the two alive while a merge takes them off the board.
    const std::array pair{getCell(fromPosIndex), getCell(toPosIndex)};
    MoruObj& source = *pair[0];
    MoruObj& target = *pair[1];
    if (!source.canOperate(target))
        return false;
    // canOperate can admit moves that are no merge, for types that override it, so the merge rule
    // is asked again here. The plain rule looks at the lock of the dragged moru only, so a locked
    // target can still be merged onto.
    if (source.canMerge(target))
        source.merge(target);
    else
        source.operate(target);
    return true;
}

bool PlayerObj::upgradeMoru(int index)
{
    const MoruObj* deckMoru = getMoruTemplateByIndex(index);
    if (!deckMoru || !subSp(deckMoru->getUpgradeCost()))
        return false;
    // The template rises too, so that moru built from this slot later start at the new grade. Only
    // this slot rises, but every moru of the type on the board does, even one built from another
    // slot with the same type.
    _moruTemplate[toIndex(index)]->upgrade();
    forEachMoru([&](MoruObj& moru) {
        if (!moru.isSameType(deckMoru->getType()))
            return;
        // Leaving and entering again renews the auras at the new grade.
        onMoruExit(moru);
        moru.upgrade();
        onMoruEnter(moru);
    });
    _battle.getListener().onUpgradeMoru(_sideIndex);
    return true;
}

MoruBuildInfo PlayerObj::getRandomMoruTemplateInfo()
{
    // The record holds the template's current grade, but also its side and cell, which mean
    // nothing on the board. The caller must set posIndex before building from it.
    return _moruTemplate[toIndex(_battle.getRandom().random(MAX_MORU_TEMPLATE_NUM))]->getInfo();
}

std::optional<int> PlayerObj::getRandomEmptyPosIndex()
{
    const auto picked = _battle.getRandom().pick(_emptyGridList.size());
    return picked ? std::optional(_emptyGridList[*picked]) : std::nullopt;
}

MoruObj& PlayerObj::addMoruByInfo(const MoruBuildInfo& info)
{
    const MoruPtr moru = _battle.createMoru(*this, _sideIndex, info);
    std::erase(_emptyGridList, info.posIndex);
    addMoru(moru);
    return *moru;
}

void PlayerObj::addRandomMoru(int posIndex, int star)
{
    MoruBuildInfo info = getRandomMoruTemplateInfo();
    info.posIndex = posIndex;
    info.star = star;
    addMoruByInfo(info);
}

void PlayerObj::addMoru(const MoruPtr& moru)
{
    moru->addNode(*_arena);
    onMoruEnter(*moru);
    // The moru must be in its cell before updateArdoGroup, which counts the cells.
    getCell(moru->getPosIndex()) = moru;
    if (moru->isArdoMoru()) {
        updateArdoGroup();
    } else if (moru->hasGlobalStatus()) {
        // Givers on this side greet the moru already across, and the last line lets the other
        // side's givers greet the newcomer. So a giver reaches a moru whichever of them was placed
        // first.
        _opponentPlayer->forEachMoru([&](MoruObj& other) { moru->sayHello(other); });
        _globalStatusMoruList.push_back(moru);
    }
    _opponentPlayer->onOpponentMoruEnter(*moru);
}

void PlayerObj::removeMoru(const MoruObj& moru)
{
    const int posIndex = moru.getPosIndex();
    // This copy keeps the moru alive once its cell is reset. The argument may be dangling after
    // the return.
    const MoruPtr leaving = getCell(posIndex);
    // A second removal stops here; otherwise the cell would enter the free list twice and could be
    // sold twice.
    if (!leaving)
        return;
    onMoruExit(*leaving);
    leaving->destroy();
    getCell(posIndex).reset();
    _emptyGridList.push_back(posIndex);
    if (leaving->isArdoMoru()) {
        updateArdoGroup();
    } else if (leaving->hasGlobalStatus()) {
        _opponentPlayer->forEachMoru([&](MoruObj& other) { leaving->sayBye(other); });
        std::erase(_globalStatusMoruList, leaving);
    }
}

void PlayerObj::onMoruGrow(const MoruObj& old, const MoruBuildInfo& info)
{
    // The old moru goes first, because its cell may be the one that the record names. It may be
    // destroyed by this call, so info must not refer into it.
    removeMoru(old);
    addMoruByInfo(info);
}

void PlayerObj::changeMoruPos(MoruObj& a, MoruObj& b)
{
    const int cellOfA = a.getPosIndex();
    const int cellOfB = b.getPosIndex();
    // Each moru's cell is emptied before the other says goodbye, and filled again only after its
    // own greeting. Two moru that touch therefore exchange goodbyes once and greetings once, not
    // twice. The free list needs no change, as both cells end up occupied.
    onMoruExit(a);
    MoruPtr liftedA = std::exchange(getCell(cellOfA), nullptr);
    onMoruExit(b);
    MoruPtr liftedB = std::exchange(getCell(cellOfB), nullptr);

    b.changePos(cellOfA);
    a.changePos(cellOfB);

    onMoruEnter(a);
    getCell(cellOfB) = std::move(liftedA);
    onMoruEnter(b);
    getCell(cellOfA) = std::move(liftedB);
}

void PlayerObj::onMoruEnter(MoruObj& moru)
{
    for (const int posIndex : moru.getNextToPosIndexMap()) {
        if (const MoruPtr& neighbour = getCell(posIndex)) {
            // Both directions are needed, since either of the two may be the giver of an aura. The
            // moru's own cell is never read, so it may still be empty.
            neighbour->sayHello(moru);
            moru.sayHello(*neighbour);
        }
    }
}

void PlayerObj::onMoruExit(MoruObj& moru)
{
    // The neighbours are found through the moru's current cell, so this must run before changePos.
    for (const int posIndex : moru.getNextToPosIndexMap()) {
        if (const MoruPtr& neighbour = getCell(posIndex)) {
            neighbour->sayBye(moru);
            moru.sayBye(*neighbour);
        }
    }
}

void PlayerObj::onOpponentMoruEnter(MoruObj& moru)
{
    for (const MoruPtr& giver : _globalStatusMoruList)
        giver->sayHello(moru);
}

void PlayerObj::updateArdoGroup()
{
    // Ardo moru count across the whole board, touching or not, unlike resonance groups.
    const auto size = std::ranges::count_if(_moruList, [](const MoruPtr& moru) { return moru && moru->isArdoMoru(); });
    forEachMoru([&](MoruObj& moru) {
        if (moru.isArdoMoru())
            moru.setGroupSize(static_cast<int>(size));
    });
}

void PlayerObj::regroupResonance()
{
    forEachMoru([this](MoruObj& moru) {
        CellSet group;
        // Each moru searches its own group afresh. With two resonance moru touching and a third
        // apart, the sizes told are 2, 2 and 1. A moru without resonance gets an empty group and
        // is skipped.
        getConnectResonanceObj(*this, moru.getPosIndex(), group);
        if (group.any())
            moru.setGroupSize(static_cast<int>(group.count()));
    });
    _resonanceChanged = false;
}

MoruPtr PlayerObj::pickMoru(bool (*isEligible)(const MoruObj&))
{
    std::array<int, MAX_MORU_NUM> cells{};
    std::size_t count = 0;
    forEachMoru([&](const MoruObj& moru) {
        // Eligible cells are packed in cell order: with cells 2, 5 and 9 eligible, a pick of 1
        // gives cell 5.
        if (isEligible(moru))
            cells[count++] = moru.getPosIndex();
    });
    const auto picked = _battle.getRandom().pick(count);
    return picked ? getCell(cells[*picked]) : nullptr;
}

void PlayerObj::cancelTouchAllMoru()
{
    forEachMoru([](const MoruObj& moru) { moru.cancelTouch(); });
}

void PlayerObj::randomAllMoru()
{
    cancelTouchAllMoru();
    // The copy keeps the old moru readable after their removal. All leave before the first new one
    // arrives, so no newcomer greets an old moru. Cell and star carry over; the type is drawn anew
    // and may repeat.
    const auto before = _moruList;
    forEachMoru([this](const MoruObj& moru) { removeMoru(moru); });
    for (const MoruPtr& old : before)
        if (old)
            addRandomMoru(old->getPosIndex(), old->getStar());
}

void PlayerObj::removeRandomMoru()
{
    cancelTouchAllMoru();
    if (const MoruPtr moru = pickMoru(isAnyMoru)) {
        removeMoru(*moru);
        _arena->createBossHitEffect(moru->getInfo(), moru->getPos());
    }
}

void PlayerObj::lockOneRandomMoru()
{
    cancelTouchAllMoru();
    if (const MoruPtr moru = pickMoru([](const MoruObj& candidate) { return !candidate.isLocked(); }))
        moru->lock();
}

void PlayerObj::subMoruStar(Point fromPos)
{
    const MoruPtr moru = pickMoru(isAnyMoru);
    if (!moru)
        return;
    const int star = moru->getStar() + (_battle.getMap().isCoMap() ? 1 : -1);
    // In a co-operative match a moru already at the maximum stays as it is, though the draw has
    // been spent.
    if (star > MAX_STAR_NUM)
        return;
    // The replacement takes the deck's grade and level. A type that is not in the deck falls back
    // on the moru's own record.
    const MoruObj* deckMoru = getMoruTemplateByType(moru->getType());
    MoruBuildInfo info = (deckMoru ? *deckMoru : *moru).getInfo();
    removeMoru(*moru);
    // In a duel a moru of star 1 drops to 0 and leaves without a replacement.
    if (star > 0) {
        info.star = star;
        info.posIndex = moru->getPosIndex();
        info = addMoruByInfo(info).getInfo();
    }
    _arena->createSubStarEffect(info, moru->getPos(), fromPos);
}

} // namespace moru
