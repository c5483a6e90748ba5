#pragma once

#include <sanitizer/lsan_interface.h>

/// Runs `open`, which starts an OpenGL renderer. The driver keeps a few tables for good and is unloaded before the
/// leak check, so it cannot be excused by name. Whatever is allocated afterwards is checked as usual.
decltype(auto) excusingDriverLeaks(auto open)
{
    const __lsan::ScopedDisabler excused;
    return open();
}
