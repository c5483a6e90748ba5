/*
 * Fills the JNI function tables so that a static Java call made by native code ends as a "host"
 * event in the recorder. One object is both the VM and the environment, and each callback casts
 * the pointer it is given back to that object. A call passes through FindClass, GetStaticMethodID
 * and CallStaticVoidMethodV, with the method's name carried in method_.
 */
#include "driver/StandInHost.h"

namespace driver {

StandInHost::StandInHost(Recorder& recorder)
    : JavaVM{&vmFunctions_}, JNIEnv{&environmentFunctions_}, recorder_(recorder)
{
    vmFunctions_.GetEnv = [](JavaVM* vm, void** environment, jint) -> jint {
        *environment = static_cast<JNIEnv*>(static_cast<StandInHost*>(vm));
        return JNI_OK;
    };

    // Entries not set below stay null, so a bridge that begins to use another JNI function needs
    // an entry here first.
    JNINativeInterface_& java = environmentFunctions_;
    java.FindClass = [](JNIEnv* environment, const char*) { return &of(environment).activity_; };
    // A method's identifier is the address of its name.
    java.GetStaticMethodID = [](JNIEnv* environment, jclass, const char* name, const char*) {
        // There is one slot for the name, so a lookup must be followed by its call before the next
        // lookup; an identifier kept from earlier would record the newer name.
        return reinterpret_cast<jmethodID>(&(of(environment).method_ = name));
    };
    java.CallStaticVoidMethodV = [](JNIEnv* environment, jclass, jmethodID method, va_list) {
        of(environment).recorder_.record("host", *reinterpret_cast<std::string*>(method));
    };
    java.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
    java.DeleteLocalRef = [](JNIEnv*, jobject) {};
}

} // namespace driver
