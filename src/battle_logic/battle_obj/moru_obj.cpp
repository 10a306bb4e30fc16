/*
 * Turns a moru's table rows, grade, level and modifiers into attack numbers, then uses them to
 * shoot, to hit and to share auras with neighbouring cells. Construction only stores data; init()
 * must follow before the numbers mean anything. A shot goes from updatePerFrame() through attack()
 * to a bullet, and damage is worked out in onHit(), not when the bullet is made. Auras are kept by
 * the giver in slots keyed by the receiver's cell, so sayHello() and sayBye() must see the same
 * cell.
 */
#include "battle_logic/battle_obj/moru_obj.h"

#include "battle_logic/battle_obj/player_obj.h"

#include <algorithm>
#include <cmath>

namespace moru {
namespace {

constexpr std::array UPGRADE_COSTS{100, 200, 400, 700};
constexpr int UNAFFORDABLE = 99999;

struct Neighbours {
    std::array<int, 4> cells{};
    std::size_t count = 0;
};

// Built at compile time. Unused entries stay 0, so readers must stop at count.
constexpr auto NEIGHBOURS = [] {
    std::array<Neighbours, MAX_MORU_NUM> table{};
    for (int cell = 1; cell <= MAX_MORU_NUM; ++cell) {
        Neighbours& entry = table[toIndex(cell)];
        // The column checks keep a row's end from touching the next row's start: with a width of
        // 5, cells 5 and 6 are not neighbours.
        const int column = (cell - 1) % ARENA_WIDTH;
        if (column > 0)
            entry.cells[entry.count++] = cell - 1;
        if (column < ARENA_WIDTH - 1)
            entry.cells[entry.count++] = cell + 1;
        if (isPosIndex(cell - ARENA_WIDTH))
            entry.cells[entry.count++] = cell - ARENA_WIDTH;
        if (isPosIndex(cell + ARENA_WIDTH))
            entry.cells[entry.count++] = cell + ARENA_WIDTH;
    }
    return table;
}();

const MoruSkillRow& findSkillRow(int qxType)
{
    // Static because callers keep a reference to the row beyond this call.
    static const MoruSkillRow noSkill;
    const MoruSkillRow* row = loadCfg<cfg_moru_skill>().find(qxType);
    return row ? *row : noSkill;
}

} // namespace

std::span<const int> getNextToPosIndexes(int posIndex)
{
    if (!isPosIndex(posIndex))
        return {};
    const Neighbours& entry = NEIGHBOURS[toIndex(posIndex)];
    return {entry.cells.data(), entry.count};
}

// Virtual calls are left to init(), since overrides in derived types are not reachable from a base
// constructor.
MoruObj::MoruObj(PlayerObj& board, int side, const MoruBuildInfo& info)
    : BattleObj(board, side), _star(info.star), _qxType(info.qxType), _grade(info.grade), _level(info.level),
      _posIndex(info.posIndex), _cfgInfo(loadCfg<cfg_moru>().at(info.qxType)), _skillInfo(findSkillRow(info.qxType))
{}

void MoruObj::init()
{
    // Skill numbers come first because updateAttr() overrides read them, such as the ones that add
    // the skill rate.
    readSkillNumbers();
    updateSkillAttr();
    updateAttr();
    if (isSide(getSideIndex()))
        changePos(_posIndex);
}

int MoruObj::getUpgradeCost() const
{
    // Grade 1 costs 100 and grade 4 costs 700; the maximum grade never reaches the table.
    return isMaxGrade() ? UNAFFORDABLE : UPGRADE_COSTS[toIndex(_grade)];
}

void MoruObj::readSkillNumbers()
{
    // A column the row lacks reads as 0.
    const auto read = [this](const std::optional<SkillColumn>& column) {
        return column ? column->at(_level, _grade) : 0;
    };
    _skillValue = read(_skillInfo.value);
    _skillRate = read(_skillInfo.rate);
    _skillDuration = getBattle().getSettings().toFrames(read(_skillInfo.duration));
    _skillInterval = getBattle().getSettings().toFrames(read(_skillInfo.interval));
}

void MoruObj::updateAttr()
{
    // Starts again from the table each time, so repeated calls do not pile up. Overrides call this
    // first and then adjust the result.
    double attack = _cfgInfo.attack ? _cfgInfo.attack->at(_level) : 0;
    if (getTargetType() != TargetType::None)
        attack += _cfgInfo.attackUp.value_or(0) * (_grade - 1);
    _attack = std::floor(attack * (getAddition(ATTR::ATTACK) / RATE_VALUE));

    const double period = _cfgInfo.attackSpeed ? _cfgInfo.attackSpeed->at(_level) : 0;
    // Speed divides the period: 30 frames at one and a half times RATE_VALUE become 20.
    setAttackPeriod(getBattle().getSettings().toFrames(period) / (getAddition(ATTR::ATTACK_SPEED) / RATE_VALUE));

    const auto side = isSide(getSideIndex()) ? getContext().getBattleConfig() : PlayerBattleInfo::Config{};
    _fatalRate = std::floor(getAddition(ATTR::FATAL_RATE));
    _cirtChanceRate = std::floor(side.critChance + getAddition(ATTR::CC_RATE));
    _cirtDamageRate = side.critDamage;
}

void MoruObj::setAttackPeriod(double frames)
{
    // A speed modifier of 0 gives a period without bound, which never comes round.
    constexpr double LONGEST = 1e8;
    // Infinity and NaN both fail this comparison and become 0; converting either to int would be
    // undefined.
    _attackSpeed = std::abs(frames) < LONGEST ? static_cast<int>(std::floor(frames)) : 0;
    // Shots are spread over the period by star: 50 frames at 3 stars give one every 16.
    _attackInterval = static_cast<int>(std::floor(static_cast<double>(_attackSpeed) / _star));
}

// Modifiers add up, so an effect is ended by passing the same delta negated.
void MoruObj::changeAdditionAttr(ATTR attr, double delta)
{
    _additionAttrRateList[static_cast<std::size_t>(attr)] += delta;
    updateAttr();
}

void MoruObj::upgrade()
{
    ++_grade;
    readSkillNumbers();
    updateSkillAttr();
    updateAttr();
    updateRenderNode(&MoruView::upgrade);
}

void MoruObj::changePos(int posIndex)
{
    // Throws if the cell has no position, before _posIndex changes.
    setPos(getBattle().getMap().getPosByPosIndex(posIndex).value());
    _posIndex = posIndex;
    updateRenderNode(&MoruView::afterChangePos);
}

void MoruObj::lock()
{
    if (isLocked())
        return;
    setLocked(true);
    updateRenderNode(&MoruView::onLock);
}

void MoruObj::unlock()
{
    if (!isLocked())
        return;
    setLocked(false);
    updateRenderNode(&MoruView::onUnlock);
}

void MoruObj::updatePerFrame()
{
    forEachDueShot([this](int index) { attack(index); });
}

MonsterObj* MoruObj::getTarget()
{
    switch (getTargetType()) {
    case TargetType::First:
        return getContext().getFirstMonster();
    case TargetType::Random:
        return getContext().getRandomMonster();
    case TargetType::MaxHp:
        return getContext().getMaxHpMonster();
    case TargetType::None:
        break;
    }
    return nullptr;
}

void MoruObj::attack(int index)
{
    MonsterObj* target = getTarget();
    if (!target)
        return;
    // Seven stars show as one big pip.
    const int pip = _star == MAX_STAR_NUM ? 1 : index;
    // The position is set before the move, which leaves this pointer empty.
    auto bullet = getBattle().createBullet(*this, *target);
    bullet->setPos(gMT::pAdd(getPos(), getStarPos(_star, pip)));
    getContext().addBullet(std::move(bullet));
    updateRenderNode(&MoruView::attack, pip);
}

HitInfo MoruObj::getBaseHitInfo()
{
    HitInfo hit{.fromType = _qxType};
    // Crit is drawn before fatal; swapping them would change which random results each one gets.
    hit.isCrit = drawCrit();
    hit.isFatal = getBattle().getRandom().randomInRange(_fatalRate);
    return hit;
}

HitInfo MoruObj::getHitInfo()
{
    HitInfo hit = getBaseHitInfo();
    hit.damage = hit.isCrit ? _attack * (_cirtDamageRate / RATE_VALUE) : _attack;
    return hit;
}

void MoruObj::onHit(MonsterObj& monster)
{
    HitInfo hit = getHitInfo();
    monster.onBeHit(hit);
    // Runs after the damage, so the monster may already be dead here. An onHit() override skips
    // this step unless it calls it.
    afterHit(monster);
}

void MoruObj::playSkillEffect(Point pos, int value)
{
    getContext().addMoruSkillEffect(_qxType, pos, value);
}

bool MoruObj::isNextTo(const MoruObj& other) const
{
    const auto cells = getNextToPosIndexMap();
    return std::ranges::find(cells, other._posIndex) != cells.end();
}

void MoruObj::sayHello(MoruObj& other)
{
    // One aura per giver and cell: a repeated greeting must not replace a status that is still
    // attached.
    if (isNextTo(other) && !_auras->given[toIndex(other._posIndex)])
        onHello(other);
}

void MoruObj::sayBye(MoruObj& other)
{
    if (isNextTo(other))
        takeStatusBack(other);
}

void MoruObj::giveStatus(MoruObj& host, DurativeStatus status)
{
    // Stored first and attached second, so the host deals with the object in the slot and not with
    // the moved-from parameter.
    _auras->given[toIndex(host._posIndex)].emplace(std::move(status)).attachHost(host);
}

void MoruObj::takeStatusBack(const MoruObj& host)
{
    // The slot is emptied before the status leaves, so a second call finds nothing to undo.
    if (auto status = std::exchange(_auras->given[toIndex(host._posIndex)], std::nullopt))
        status->leaveHost();
}

void MoruObj::addStatusCount(int qxType)
{
    // Several givers can supply the same type; the view hears only of the first arrival and the
    // last departure.
    if (_auras->carried[toIndex(qxType)]++ == 0)
        updateRenderNode(&MoruView::onStatusChange, qxType, true);
}

void MoruObj::subStatusCount(int qxType)
{
    int& count = _auras->carried[toIndex(qxType)];
    if (count > 0 && --count == 0)
        updateRenderNode(&MoruView::onStatusChange, qxType, false);
}

void MoruObj::removeForMerge(MoruObj& other)
{
    // The dragged moru goes first so that its cell is free when onBeMerged() runs, which may place
    // a new moru there. The other is still on the board during that hook. Both objects must
    // outlive the removal, as merge() reads the other one afterwards.
    getContext().removeMoru(*this);
    other.onBeMerged();
    getContext().removeMoru(other);
}

void MoruObj::merge(MoruObj& other)
{
    removeForMerge(other);
    // Two moru of 3 stars leave one random moru of 4 on the target's cell.
    getContext().addRandomMoru(other._posIndex, other._star + 1);
}

} // namespace moru
