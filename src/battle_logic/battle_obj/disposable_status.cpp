/*
 * Carries a status from a moru's hit to its end on a monster. attachHost gives it to the giver's
 * board, sets host, count and mark, and calls touch last. Updates then tick it until its time is
 * up, when leaveHost undoes the effect, or release a host that has died or been removed.
 */
#include "battle_logic/battle_obj/disposable_status.h"

#include "battle_logic/battle_obj/player_obj.h"

#include <cmath>

namespace moru {

DisposableStatus::DisposableStatus(std::optional<StatusKind> kind, MoruObj& from, const StatusParams& params)
    : _from(from.shared_from_this()), _params(params), _statusType(kind)
{}

DisposableStatus::DisposableStatus(const DisposableStatus& other)
    : BaseObj(other), _from(other._from), _params(other._params), _statusType(other._statusType)
{}

void DisposableStatus::attachHost(std::unique_ptr<DisposableStatus> status, MonsterObj& host)
{
    // Taken before the move empties `status`; from then on the board owns the object.
    DisposableStatus& self = *status;
    self._from->getContext().addStatus(std::move(status));
    self._host = host.shared_from_this();
    if (self._statusType) {
        host.addStatusCount(*self._statusType);
        host.markStatus(*self._statusType, self);
    }
    self.touch();
}

void DisposableStatus::updatePerFrame()
{
    // die sets HP to zero, so reaching the road's end lands here too. deathCall reads the host and
    // must precede its release.
    if (_host->isDie()) {
        deathCall();
        releaseHost();
    } else if (_host->hasEnded()) {
        // Removed without a death: there is nothing to tick on and nothing to leave behind.
        releaseHost();
    } else {
        tick();
        if (isOverTime())
            leaveHost();
    }
}

void DisposableStatus::tick()
{
    if (gMT::canBeDivided(getFrameCount(), _params.interval))
        affect();
}

void DisposableStatus::leaveHost()
{
    if (!_host)
        return;
    untouch();
    if (_statusType)
        _host->subStatusCount(*_statusType);
    releaseHost();
}

void DisposableStatus::releaseHost()
{
    if (_statusType)
        _host->unmarkStatus(*_statusType, *this);
    _host.reset();
}

void DisposableStatus::hitHost(double amount)
{
    // A crit on 75 at 1500 per mille deals floor(112.5) = 112.
    const bool isCrit = _from->drawCrit();
    HitInfo hit{
        .damage = isCrit ? std::floor(amount * _from->getCritDamageRate() / RATE_VALUE) : amount,
        .fromType = _from->getType(),
        .isCrit = isCrit,
    };
    _host->onBeHit(hit);
}

void AbsorbStatus::affect()
{
    getGiver().getContext().addSp(static_cast<std::int64_t>(getParams().damage));
}

void PoisonStatus::touch()
{
    // A clone copies its original's doses, so they are dropped here.
    _doses.clear();
    _doses.reserve(static_cast<std::size_t>(std::max(getParams().interval, 1.0)));
    _doses.push_back({getParams().interval, getParams().damage});
}

std::vector<PoisonStatus::Dose>::iterator PoisonStatus::findDose(double phase)
{
    return std::ranges::lower_bound(_doses, phase, {}, &Dose::phase);
}

void PoisonStatus::tick()
{
    // With an interval of 30, frame 41 gives mod(40, 30) + 1 = 11, the phase multiply stores at
    // frame count 40.
    const double phase = getPhaseAfter(getFrameCount() - 1);
    if (const auto dose = findDose(phase); dose != _doses.end() && dose->phase == phase)
        hitHost(dose->amount);
}

void PoisonStatus::multiply(double amount)
{
    const double phase = getPhaseAfter(getFrameCount());
    // If no dose has this phase, findDose has given the place that keeps the list sorted for its
    // binary search.
    if (const auto dose = findDose(phase); dose != _doses.end() && dose->phase == phase)
        dose->amount += amount;
    else
        _doses.insert(dose, {phase, amount});
}

void RadiativeStatus::deathCall()
{
    if (!getHost().isBeKilled())
        return;
    _zone.targetDistance = getHost().getDistance();
    getGiver().getContext().addCreature(std::make_unique<RadiationObj>(getGiver(), _zone));
}

void RateStatus::setRate(double rate, double max)
{
    _maxRate = max;
    _rate = std::min(rate, max);
}

void RateStatus::addRate(double delta)
{
    // untouch must run while getFactor still uses the old rate. Adding 100 to 200 under a maximum
    // of 250 gives 250, a factor of 0.75.
    if (!isInvaild())
        untouch();
    setRate(_rate + delta, _maxRate);
    if (!isInvaild())
        touch();
}

void BreakUpStatus::touch()
{
    _defenseBefore = getHost().getDefense();
    getHost().overrideDefense(std::max(_defenseBefore * getFactor(), 0.0));
}

} // namespace moru
