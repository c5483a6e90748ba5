#pragma once

namespace engine {

/// Base of the classes that are used through a pointer: never copied, so never sliced.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

} // namespace engine
