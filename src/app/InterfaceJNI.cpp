/*
 * Runs static Java methods of the host activity by name, with no arguments and no result. Each
 * public operation describes its method and log lines in a `HostCall` and hands it to `Call`. That
 * finds the virtual machine and an environment for the current thread, and `CallOnAttachedThread`
 * then looks up the class and the method and makes the call. Failures on the way show at most in
 * the debug log, since nothing is returned to the caller.
 */
#include "app/InterfaceJNI.h"

#include "engine/Engine.h"

#include <jni.h>

#include <array>

namespace {

using engine::logger;
using ClassLines = std::array<const char*, 2>;

// `Status` drops the two lines "Status isAttached" and "Status", but "Status 2" is still written
// whenever a thread is attached. `Id` drops the "mID" line.
enum class Omit { None, Status, Id };

/// A Java method, and the lines that a call to it writes to the debug log. Null is no line.
struct HostCall {
    const char* method = nullptr;
    const char* openingLine = nullptr;
    // Entries that a row leaves out are null and write nothing, so `{"jClass "}` gives one line
    // and `{}` gives none.
    ClassLines classLines{};
    Omit omit = Omit::None;
};

constexpr ClassLines located{"jClass Located?"};
constexpr ClassLines locatedWhat{"jClass Located?", "What---"};

void LogLine(const char* line)
{
    if (line)
        logger().debug("%s", line);
}

/// The frame loop is one long native call, so Java would never get to see an exception, and every later call would
/// fail.
void ClearException(JNIEnv& java)
{
    if (java.ExceptionCheck())
        java.ExceptionClear();
}

void CallOnAttachedThread(JNIEnv& java, const HostCall& call)
{
    jclass activity = java.FindClass(AppActivityClassName);
    // A failed lookup leaves an exception pending, and JNI forbids most calls in that state, so it
    // is cleared before the method is looked up.
    ClearException(java);
    for (const char* line : call.classLines)
        LogLine(line);

    jmethodID method = activity ? java.GetStaticMethodID(activity, call.method, "()V") : nullptr;
    ClearException(java);
    // The identifier is a pointer, so the log shows only whether there is one.
    if (call.omit != Omit::Id)
        logger().debug("mID: %d", method ? 1 : 0);

    if (method) {
        java.CallStaticVoidMethod(activity, method);
        ClearException(java);
    }
    // Nor would Java ever get to free the reference.
    if (activity)
        java.DeleteLocalRef(activity);
    LogLine("Finish");
}

void Call(const HostCall& call)
{
    JavaVM* vm = engine::javaVm();
    LogLine(call.openingLine);
    if (!vm)
        return;

    JNIEnv* java = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_1_6);
    // JNI's error codes are negative and success is 0. A thread unknown to the virtual machine
    // gives a negative status here and has to be attached first.
    const bool attachedHere = status < 0;
    if (attachedHere) {
        status = vm->AttachCurrentThread(reinterpret_cast<void**>(&java), nullptr);
        logger().debug("Status 2: %d", status);
        if (status < 0)
            return;
        if (call.omit != Omit::Status)
            logger().debug("Status isAttached: %d", 1);
    }
    if (call.omit != Omit::Status)
        logger().debug("Status: %d", status);

    CallOnAttachedThread(*java, call);
    // Only an attachment made by this call is undone. A thread that was attached before may have
    // Java frames beneath this one, and must stay attached.
    if (attachedHere)
        vm->DetachCurrentThread();
}

} // namespace

// clang-format off
void InterfaceJNI::IntertialCall()       { Call({"IntertialCall",       "Static IntertialCall",      locatedWhat}); }
void InterfaceJNI::BannerHide()          { Call({"BannerHide",          "Static BannerHide",         locatedWhat}); }
void InterfaceJNI::BannerShow_Footer()   { Call({"BannerShow_Footer",   "Static AdsCall",            locatedWhat}); }
void InterfaceJNI::Share()               { Call({"Share",               "Static postMessageToTweet", {"jClass "}}); }
void InterfaceJNI::RateGame()            { Call({"RateGame",            "Static postMessageEMail",   located}); }
void InterfaceJNI::MoreGame()            { Call({"MoreGame",            "Static postMessageEMail",   located}); }

void InterfaceJNI::TextToSpeech()        { Call({"TextToSpeech",        "Static postMessageEMail",   located}); }
void InterfaceJNI::IntertialCall_Video() { Call({"IntertialCall_Video", nullptr,                     locatedWhat}); }
void InterfaceJNI::BannerShow_Header()   { Call({"BannerShow_Header",   "Static AdsCall",            locatedWhat}); }
void InterfaceJNI::PostOnFaceBook()      { Call({"PostOnFaceBook",      "Static postMessageToFB"}); }
void InterfaceJNI::PostOnTwitter()       { Call({"PostOnTwitter",       "Static postMessageToTweet"}); }
void InterfaceJNI::PostOnEmail()         { Call({"PostOnEmail",         nullptr,                     located}); }
// The Java method has another name than the C++ one. The lookup goes by the string alone.
void InterfaceJNI::Saveimage()           { Call({"ImageAddInJava",      "Static MoreGame",           located}); }
void InterfaceJNI::TakeCamera()          { Call({"TakeCamera",          "Static AdsCall",          {}, Omit::Status}); }
void InterfaceJNI::deleteiumage()        { Call({"deleteiumage",        "Static deleteiumage",     {}, Omit::Id}); }
// clang-format on
