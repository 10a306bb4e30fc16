/// A node that emits, moves and draws the particles of a "particle/….plist" file (docs/resources.md).
#pragma once

#include "host/node/node.h"

namespace moru::host {

struct Emitter;

/// It starts as soon as it is in a running scene.
class ParticleSystem : public Node {
public:
    /// A missing or damaged file is logged, and gives a system that is finished from the start.
    explicit ParticleSystem(std::string_view path);

    /// These replace the file's colours; its fading still applies.
    void setStartColor(Color color) { _startColor = color; }
    void setEndColor(Color color) { _endColor = color; }
    void setAutoRemoveOnFinish(bool remove) { _removesItself = remove; }

    /// Drops all particles and emits from the beginning.
    void restart();
    /// Nothing is alive and nothing more will be emitted.
    bool isFinished() const;
    int getParticleCount() const { return static_cast<int>(_particles.size()); }

protected:
    void onUpdate(double dt) override;
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        double rotation = 0;
        double spin = 0;
        double size = 0;
        double life = 0;
        double age = 0;
    };

    void simulate(double dt);
    void spawn();

    std::shared_ptr<const Emitter> _emitter;
    std::vector<Particle> _particles;
    Color _startColor;
    Color _endColor;
    double _elapsed = 0;
    /// The fraction of a particle that the rate has earned so far.
    double _owed = 0;
    bool _removesItself = false;
};

} // namespace moru::host
