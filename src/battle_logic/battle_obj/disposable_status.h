/// The timed statuses that a moru's hit puts on a monster. The giver's board owns and updates them.
#pragma once

#include "battle_logic/battle_obj/base_obj.h"
#include "battle_logic/battle_obj/creature_obj.h"
#include "battle_logic/battle_obj/monster_obj.h"

#include <memory>
#include <optional>
#include <vector>

namespace moru {

struct StatusParams {
    double damage = 0;   ///< The amount of a tick.
    double interval = 0; ///< Frames; 0 never ticks.
    double duration = 0; ///< Frames; 0 never ends.
};

class DisposableStatus : public BaseObj {
public:
    /// Hands the status to its giver's board and lets it take hold of the monster.
    static void attachHost(std::unique_ptr<DisposableStatus> status, MonsterObj& host);

    /// A copy with the same giver and no host.
    virtual std::unique_ptr<DisposableStatus> clone() const = 0;

    /// Without a host the status is over, and the board drops it.
    bool isInvaild() const { return !_host; }
    bool isOverTime() const { return _params.duration != 0 && getFrameCount() >= _params.duration; }

    /// Undoes its effect and ends.
    void leaveHost();

protected:
    /// A status without a kind is not counted on its host and shows no mark.
    DisposableStatus(std::optional<StatusKind> kind, MoruObj& from, const StatusParams& params);
    DisposableStatus(const DisposableStatus& other);

    virtual void touch() {}
    virtual void untouch() {}
    /// One frame on a living host; by default `affect` at every interval.
    virtual void tick();
    virtual void affect() {}
    virtual void deathCall() {}

    /// Hits the host, with a crit draw on the giver's present chance.
    void hitHost(double amount);

    MonsterObj& getHost() { return *_host; }
    MoruObj& getGiver() { return *_from; }
    const StatusParams& getParams() const { return _params; }

private:
    void updatePerFrame() final;
    void releaseHost();

    MonsterPtr _host;
    MoruPtr _from;
    StatusParams _params;
    std::optional<StatusKind> _statusType;
};

/// Gives a status class its `clone`.
template <class Status, class Base = DisposableStatus>
class ClonableStatus : public Base {
public:
    std::unique_ptr<DisposableStatus> clone() const final
    {
        return std::make_unique<Status>(static_cast<const Status&>(*this));
    }

protected:
    using Base::Base;
};

/// Pays the giver's board SP at every tick.
class AbsorbStatus final : public ClonableStatus<AbsorbStatus> {
public:
    static constexpr StatusKind statusType = StatusKind::Absorb;

    AbsorbStatus(MoruObj& from, const StatusParams& params) : ClonableStatus(statusType, from, params) {}

private:
    void affect() override;
};

/// One delayed hit.
class BrilvaneStatus final : public ClonableStatus<BrilvaneStatus> {
public:
    BrilvaneStatus(MoruObj& from, const StatusParams& params) : ClonableStatus(std::nullopt, from, params) {}

private:
    void affect() override { hitHost(getParams().damage); }
};

/// Hurts at every interval. Further doses join it, each keeping a rhythm of its own.
class PoisonStatus final : public ClonableStatus<PoisonStatus> {
public:
    static constexpr StatusKind statusType = StatusKind::Poison;

    PoisonStatus(MoruObj& from, const StatusParams& params) : ClonableStatus(statusType, from, params) {}

    /// The amount is first dealt at the next update.
    void multiply(double amount);

private:
    struct Dose {
        double phase = 0;
        double amount = 0;
    };

    void touch() override;
    void tick() override;
    double getPhaseAfter(int frames) const { return gMT::mod(frames, getParams().interval) + 1; }
    std::vector<Dose>::iterator findDose(double phase);

    std::vector<Dose> _doses; ///< Ordered by phase.
};

/// Leaves a radiation zone where its host is killed.
class RadiativeStatus final : public ClonableStatus<RadiativeStatus> {
public:
    static constexpr StatusKind statusType = StatusKind::Radiative;

    RadiativeStatus(MoruObj& from, const CreatureParams& zone) : ClonableStatus(statusType, from, {}), _zone(zone) {}

private:
    void deathCall() override;

    CreatureParams _zone;
};

/// Its host neither walks nor uses a skill.
class ImprisonStatus final : public ClonableStatus<ImprisonStatus> {
public:
    static constexpr StatusKind statusType = StatusKind::Imprison;

    ImprisonStatus(MoruObj& from, const StatusParams& params) : ClonableStatus(statusType, from, params) {}

private:
    void touch() override { getHost().lock(); }
    void untouch() override { getHost().unlock(); }
};

/// A status that takes a capped per-mille share off one of its host's numbers.
class RateStatus : public DisposableStatus {
public:
    void setRate(double rate, double max);
    /// Raises the rate, of an attached status too.
    void addRate(double delta);

protected:
    using DisposableStatus::DisposableStatus;

    double getFactor() const { return 1 - _rate / RATE_VALUE; }

private:
    double _rate = 0;
    double _maxRate = 0;
};

class BreakUpStatus final : public ClonableStatus<BreakUpStatus, RateStatus> {
public:
    static constexpr StatusKind statusType = StatusKind::BreakUp;

    BreakUpStatus(MoruObj& from, const StatusParams& params) : ClonableStatus(statusType, from, params) {}

private:
    void touch() override;
    void untouch() override { getHost().overrideDefense(_defenseBefore); }

    double _defenseBefore = 0;
};

template <StatusKind Kind>
class SlowingStatus final : public ClonableStatus<SlowingStatus<Kind>, RateStatus> {
public:
    static constexpr StatusKind statusType = Kind;

    SlowingStatus(MoruObj& from, const StatusParams& params)
        : ClonableStatus<SlowingStatus, RateStatus>(statusType, from, params)
    {}

private:
    void touch() override
    {
        this->getHost().overrideSpeed(std::max(this->getHost().getSpeed() * this->getFactor(), 0.0));
    }

    void untouch() override { this->getHost().overrideSpeed(this->getHost().getSpeed() / this->getFactor()); }
};

using FrozenStatus = SlowingStatus<StatusKind::Frozen>;
using SnowStormStatus = SlowingStatus<StatusKind::SnowStorm>;

} // namespace moru
