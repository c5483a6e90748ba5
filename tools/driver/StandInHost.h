#pragma once

#include "driver/Recorder.h"

#include <jni.h>

namespace driver {

/// Takes the place of the Java VM, with just the functions that the bridge calls on an attached thread. Its host has
/// every method, and records each call.
class StandInHost final : public JavaVM, public JNIEnv {
public:
    explicit StandInHost(Recorder& recorder);
    StandInHost(const StandInHost&) = delete;
    StandInHost& operator=(const StandInHost&) = delete;

private:
    static StandInHost& of(JNIEnv* environment) { return *static_cast<StandInHost*>(environment); }

    Recorder& recorder_;
    JNIInvokeInterface_ vmFunctions_{};
    JNINativeInterface_ environmentFunctions_{};
    _jclass activity_;
    std::string method_;
};

} // namespace driver
