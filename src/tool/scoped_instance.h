/// For a service that one owner creates and the whole client reaches: it is known by its type while it lives.
#pragma once

#include <stdexcept>

namespace moru {

template <class Service>
class ScopedInstance {
public:
    ScopedInstance(const ScopedInstance&) = delete;
    ScopedInstance& operator=(const ScopedInstance&) = delete;

    /// Throws std::logic_error when none is alive.
    static Service& getInstance()
    {
        if (!_instance)
            throw std::logic_error("a service is used outside its owner's life");
        return static_cast<Service&>(*_instance);
    }

protected:
    ScopedInstance()
    {
        if (_instance)
            throw std::logic_error("a service has two owners");
        _instance = this;
    }
    ~ScopedInstance() { _instance = nullptr; }

private:
    static inline ScopedInstance* _instance = nullptr;
};

} // namespace moru
