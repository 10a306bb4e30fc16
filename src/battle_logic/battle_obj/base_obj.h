/// The root of everything that takes part in logic frames.
#pragma once

namespace moru {

/// Counts its own frames and offers the per-frame hook.
class BaseObj {
public:
    virtual ~BaseObj() = default;

    int getFrameCount() const { return _frameCount; }
    void resetFrameCount() { _frameCount = 0; }

    void update()
    {
        ++_frameCount;
        updatePerFrame();
    }

protected:
    BaseObj() = default;
    BaseObj(const BaseObj&) = default;
    BaseObj& operator=(const BaseObj&) = default;

    /// An update for an object that knows it has no hook.
    void countFrame() { ++_frameCount; }

    virtual void updatePerFrame() {}

private:
    int _frameCount = 0;
};

} // namespace moru
