#pragma once

#include "engine/Interface.h"

// The tags behind JavaVM and JNIEnv. The engine only passes them on, so it needs no more of the Java Native Interface.
struct JavaVM_;
struct JNIEnv_;

namespace engine {

/// The game as a whole, called at four fixed moments.
class Application : public Interface {
public:
    /// Before there is a drawing surface.
    virtual void chooseSurface() = 0;
    /// Once, to ask for the first scene.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

/// The start-up hook. The game defines it, and gives the engine its application there.
void startUp(JNIEnv_* environment);

} // namespace engine
