#pragma once

#include "engine/Interface.h"

#include <string>

namespace engine {

class Settings : public Interface {
public:
    /// False for a key that was never set.
    [[nodiscard]] virtual bool getBool(const std::string& key) const = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
    /// Makes the values outlast this run.
    virtual void flush() = 0;
};

} // namespace engine
