#pragma once

namespace platform {

/// Discards standard error while it lives. Drivers that look for a device print a screenful about each one that they
/// do not find, and the player needs one line.
class MutedStandardError {
public:
    MutedStandardError();
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError();

private:
    int saved_;
};

} // namespace platform
