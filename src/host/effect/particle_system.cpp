/*
 * Simulates and draws short-lived particles described by a JSON file. The parsed Emitter comes
 * through the stage's store of parsed files, and the constructor ends in restart, which spawns the
 * burst and runs the warm-up. From then on each update moves the particles, drops the expired ones
 * and spawns what the rate owes, until nothing lives and nothing more will be emitted. Drawing
 * derives colour, size and opacity from the share of its life that a particle has used.
 */
#include "host/effect/particle_system.h"

#include "host/node/stage.h"
#include "host/render/json_values.h"
#include "host/render/picture.h"
#include "tool/logger.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace moru::host {

namespace {

// Caps the burst, the rate per second and the number alive at once.
constexpr int MAX_PARTICLES = 2000;
constexpr double MAX_WARM_UP = 60;
constexpr double WARM_UP_STEP = 0.05;
constexpr double DEGREE = std::numbers::pi / 180;

// A share from 0 up to, but not including, 1. The generator has its default seed, so each thread
// goes through the same sequence in every run.
double randomShare()
{
    // For the eye only, and so never the generator of a match.
    thread_local std::minstd_rand generator;
    return std::uniform_real_distribution<double>()(generator);
}

} // namespace

/// The content of a particle file.
struct Emitter {
    struct Range {
        double least = 0;
        double most = 0;

        double draw() const { return mix(least, most, randomShare()); }
        static Range read(const JsonView& json)
        {
            const auto [least, most] = json.as<std::array<double, 2>>();
            return {least, most};
        }
    };

    Picture picture;
    Blend blend = Blend::Normal;
    int burst = 0;
    double rate = 0;
    // Empty means that emission never stops by itself; zero means that only the burst appears.
    std::optional<double> duration;
    double warmUp = 0;
    Vec2 area;
    Range life, radius, angle, speed, size, rotation, spin;
    Vec2 gravity;
    double drag = 0;
    double endScale = 1;
    bool aligned = false;
    Color color, endColor;
    double fadeIn = 0;
    double fadeOut = 0;

    static Emitter read(const JsonView& json)
    {
        const auto [fadeIn, fadeOut] = json.get<std::array<double, 2>>("fade");
        return {.picture = Picture::load(json.get<std::string>("image")),
                .blend = json.get<bool>("additive") ? Blend::Additive : Blend::Normal,
                .burst = json["burst"].asInt(0, MAX_PARTICLES),
                .rate = std::clamp<double>(json.get<double>("rate"), 0, MAX_PARTICLES),
                .duration = json.getOptional<double>("duration"),
                .warmUp = std::clamp(json.get<double>("warmUp"), 0.0, MAX_WARM_UP),
                .area = readVec2(json["area"]),
                .life = json.get<Range>("life"),
                .radius = json.get<Range>("radius"),
                .angle = json.get<Range>("angle"),
                .speed = json.get<Range>("speed"),
                .size = json.get<Range>("size"),
                .rotation = json.get<Range>("rotation"),
                .spin = json.get<Range>("spin"),
                .gravity = readVec2(json["gravity"]),
                .drag = json.get<double>("drag"),
                .endScale = json.get<double>("endScale"),
                .aligned = json.get<bool>("aligned"),
                .color = readColor(json["color"]),
                .endColor = readColor(json["endColor"]),
                .fadeIn = fadeIn,
                .fadeOut = fadeOut};
    }
};

ParticleSystem::ParticleSystem(std::string_view path)
    : _emitter(Stage::current().parsedFiles().get<Emitter>(
          path,
          [&] {
              try {
                  return JsonDocument::fromResource(path).root().as<Emitter>();
              } catch (const DataError& error) {
                  gLogger::error(error.what());
                  // This default has no burst and a rate of zero, so a file that cannot be read
                  // gives a system that spawns nothing and is finished at its first update.
                  return Emitter{};
              }
          })),
      _startColor(_emitter->color), _endColor(_emitter->endColor)
{
    setBlend(_emitter->blend);
    restart();
}

void ParticleSystem::restart()
{
    _particles.clear();
    _elapsed = 0;
    _owed = 0;
    // The burst comes before the warm-up, so its particles age during it and some may already be
    // gone at the first frame.
    for (int i = 0; i < _emitter->burst; ++i)
        spawn();
    // The warm-up counts towards the duration: with a duration of 2 seconds and a warm-up of 0.5,
    // about 1.5 seconds of emission remain.
    while (_elapsed < _emitter->warmUp)
        simulate(WARM_UP_STEP);
    // Needed for a system that had finished, since onUpdate switched its updates off.
    setUpdating(true);
}

bool ParticleSystem::isFinished() const
{
    // With a positive rate and no duration this stays true, so such a system never finishes.
    const bool emitting = _emitter->rate > 0 && (!_emitter->duration || _elapsed < *_emitter->duration);
    return _particles.empty() && !emitting;
}

void ParticleSystem::onUpdate(double dt)
{
    simulate(dt);
    if (!isFinished())
        return;
    setUpdating(false);
    if (_removesItself)
        removeFromParent();
}

void ParticleSystem::simulate(double dt)
{
    const Emitter& emitter = *_emitter;
    // The exponential makes drag independent of the frame rate: two steps of half the length slow
    // a particle as much as one whole step. A drag of 2 over 0.5 seconds leaves about 37% of the
    // speed.
    const double slowing = std::exp(-emitter.drag * dt);
    for (Particle& particle : _particles) {
        particle.age += dt;
        particle.velocity = particle.velocity * slowing + emitter.gravity * dt;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    // Done before spawning, so the expired make room under the cap and new particles are not aged
    // by the step that creates them.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Fractions carry over: a rate of 50 and a step of 0.05 owe 2.5, so two spawn and 0.5 waits.
    // The clamp counts only the part of the step inside the duration, so it needs _elapsed from
    // before the step.
    _owed += emitter.rate * (emitter.duration ? std::clamp(*emitter.duration - _elapsed, 0.0, dt) : dt);
    _elapsed += dt;
    for (; _owed >= 1; _owed -= 1)
        spawn();
}

void ParticleSystem::spawn()
{
    // At the cap the particle is dropped, while the caller still lowers _owed, so no backlog
    // bursts out later.
    if (getParticleCount() >= MAX_PARTICLES)
        return;
    const Emitter& emitter = *_emitter;
    const double angle = emitter.angle.draw() * DEGREE;
    // One direction serves both the offset by radius and the velocity, so particles fly outward
    // from their spot when both are positive.
    const Vec2 heading(std::cos(angle), std::sin(angle));
    // The area is centred on the node's origin: a width of 100 gives x from -50 to 50.
    const Vec2 spot{emitter.area.x * (randomShare() - 0.5), emitter.area.y * (randomShare() - 0.5)};
    _particles.push_back({.position = spot + heading * emitter.radius.draw(),
                          .velocity = heading * emitter.speed.draw(),
                          .rotation = emitter.rotation.draw(),
                          .spin = emitter.spin.draw(),
                          .size = emitter.size.draw(),
                          .life = emitter.life.draw()});
}

void ParticleSystem::draw(Canvas& canvas, const Paint& paint)
{
    const Emitter& emitter = *_emitter;
    if (!emitter.picture)
        return;
    // Scaled to a width of 1, so a particle's size is its width: a picture of 64 × 32 becomes 1 ×
    // 0.5.
    const Size shape = emitter.picture.size() * (1 / emitter.picture.size().width);
    // With a span of 0.2, a share of 0.1 gives 0.5. A span of 0 gives 1 without dividing.
    const auto ramp = [](double share, double span) { return share < span ? share / span : 1; };
    for (const Particle& particle : _particles) {
        const double t = particle.age / particle.life;
        const Color color = mix(_startColor, _endColor, t);
        const double alpha = color.a * ramp(t, emitter.fadeIn) * ramp(1 - t, emitter.fadeOut);
        // Taken from the current velocity, so an aligned particle turns as gravity bends its path.
        // The sign is reversed: a velocity along positive y gives -90, added to the particle's own
        // rotation.
        const double flight = emitter.aligned ? -std::atan2(particle.velocity.y, particle.velocity.x) / DEGREE : 0;
        const Transform place = Transform::of(particle.position, particle.rotation + flight);
        // A size of 20 with an endScale of 0.5 is drawn 15 wide at half its life.
        canvas.drawPicture(emitter.picture, Rect::around({}, shape * (particle.size * mix(1.0, emitter.endScale, t))),
                           paint.transformed(place).tinted(color.withAlpha(alpha)));
    }
}

} // namespace moru::host
