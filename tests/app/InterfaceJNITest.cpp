// The bridge against a real Java VM. A process can start only one, so run these through ctest, or one at a time.

#include "app/InterfaceJNI.h"

#include "support/Inspection.h"

#include <thread>

using testing::ElementsAre;
using testing::IsSupersetOf;

// The VM uses segmentation faults for its own ends, and never frees what it starts with.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "handle_segv=0:detect_leaks=0";
}

namespace {

// Gathers all that the VM prints through noteComplaint(), for TearDown() to check.
std::string complaints;

// Stands in for vfprintf, so it returns the full length, although text beyond 511 characters is
// cut off.
jint JNICALL noteComplaint(FILE* /*stream*/, const char* format, va_list arguments)
{
    std::array<char, 512> text{};
    const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
    complaints += text.data();
    return length;
}

// Starts a VM on request and a driver that uses it. A test calls startJava() first or, to do
// without a real VM, fills `game` itself. After each test no Java exception may be pending and the
// VM may have printed nothing.
class Bridge : public testing::Test {
protected:
    void startJava(const std::string& classPath)
    {
        // "vfprintf" must stay first, because its hook is attached to the front option below.
        // "-Xcheck:jni" has the VM report misuse of JNI through that hook.
        Lines words{"vfprintf", "-Xcheck:jni", "-Xint", "-Xmx16m", "-Djava.class.path=" + classPath};
        std::vector<JavaVMOption> options;
        // The options keep pointers into these strings, so the loop goes by reference and `words`
        // must last until the VM has started.
        for (std::string& word : words)
            options.push_back({word.data(), nullptr});
        options.front().extraInfo = reinterpret_cast<void*>(noteComplaint);

        // JNI_FALSE makes the VM refuse to start if it does not know an option.
        JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&java), &arguments) != JNI_OK)
            throw std::runtime_error("cannot start a Java VM");
        game.emplace(driver::Options{.javaVm = vm});
    }

    void TearDown() override
    {
        // `java` is null in a test that started no VM.
        EXPECT_FALSE(java && java->ExceptionCheck());
        EXPECT_EQ(complaints, "");
    }

    // Taking the events empties the record, so a second call sees only its own operation's lines.
    Lines logOf(void (*operation)())
    {
        operation();
        return linesIn(game->takeEvents(), "log");
    }

    // The Java class counts the calls it receives in a static field. `java` belongs to the thread
    // that started the VM, so call this from there.
    int hostCalls()
    {
        jclass host = java->FindClass(AppActivityClassName);
        return java->GetStaticIntField(host, java->GetStaticFieldID(host, "calls", "I"));
    }

    JavaVM* vm = nullptr;
    JNIEnv* java = nullptr;
    std::optional<driver::Driver> game;
};

} // namespace

TEST_F(Bridge, CallsFromAnAttachedThreadAndLeavesNoReferenceBehind)
{
    startJava(AWKWARD_HOST);
    EXPECT_THAT(logOf(InterfaceJNI::BannerHide),
                ElementsAre("Static BannerHide", "Status: 0", "jClass Located?", "What---", "mID: 1", "Finish"));

    // A freed reference's slot is used again, so the references in use cannot have grown by a thousand.
    std::set<jobject> slots;
    // Each probe shows which slot is free after a call. If every call left one reference behind,
    // the probes would move through about a thousand slots.
    for (int call = 0; call < 1000; ++call) {
        InterfaceJNI::BannerHide();
        jobject probe = java->NewStringUTF("probe");
        slots.insert(probe);
        java->DeleteLocalRef(probe);
    }
    EXPECT_LT(slots.size(), 100U);
    // The logged call and the thousand in the loop.
    EXPECT_EQ(hostCalls(), 1001);
}

TEST_F(Bridge, AttachesAThreadJustForTheCall)
{
    startJava(AWKWARD_HOST);
    // A new thread is unknown to the VM, so the bridge has to attach it, which the extra status
    // lines show. It is joined before the count is read.
    std::thread([this] {
        EXPECT_THAT(logOf(InterfaceJNI::BannerHide),
                    ElementsAre("Static BannerHide", "Status 2: 0", "Status isAttached: 1", "Status: 0",
                                "jClass Located?", "What---", "mID: 1", "Finish"));
        // The method is not found here, and the thread must still be detached afterwards.
        EXPECT_THAT(logOf(InterfaceJNI::TakeCamera), ElementsAre("Static AdsCall", "Status 2: 0", "mID: 0", "Finish"));
        void* environment = nullptr;
        EXPECT_EQ(vm->GetEnv(&environment, JNI_VERSION_1_6), JNI_EDETACHED);
    }).join();
    // Only BannerHide() got through; the call without a method adds nothing.
    EXPECT_EQ(hostCalls(), 1);
}

// "mID: 0" marks the missing method and "mID: 1" the one that is found but throws. The last call
// gets through only if no exception is left pending, and it alone is counted.
TEST_F(Bridge, GoesOnAfterAMissingMethodAndAThrowingOne)
{
    startJava(AWKWARD_HOST);
    EXPECT_THAT(logOf(InterfaceJNI::RateGame),
                ElementsAre("Static postMessageEMail", "Status: 0", "jClass Located?", "mID: 0", "Finish"));
    EXPECT_THAT(logOf(InterfaceJNI::Share),
                ElementsAre("Static postMessageToTweet", "Status: 0", "jClass ", "mID: 1", "Finish"));
    InterfaceJNI::BannerHide();
    EXPECT_EQ(hostCalls(), 1);
}

TEST_F(Bridge, GoesOnWithoutTheHostClass)
{
    startJava("/nonexistent");
    // The second round shows that a failed search for the class does not spoil the next call.
    for (int call = 0; call < 2; ++call)
        EXPECT_THAT(logOf(InterfaceJNI::BannerHide), IsSupersetOf({"mID: 0", "Finish"}));
}

TEST_F(Bridge, SkipsTheCallWithNoVmOrWhenAttachingFails)
{
    game.emplace(driver::Options{.javaVm = nullptr});
    EXPECT_THAT(logOf(InterfaceJNI::BannerHide), ElementsAre("Static BannerHide"));

    // An imitation VM that reports the thread as detached and then refuses to attach it. The other
    // entries are null, so a call to any of them, detaching included, would crash the test.
    JNIInvokeInterface_ refusing{};
    refusing.GetEnv = [](JavaVM*, void**, jint) { return JNI_EDETACHED; };
    refusing.AttachCurrentThread = [](JavaVM*, void**, void*) { return JNI_ENOMEM; };
    JavaVM full{&refusing};
    game.emplace(driver::Options{.javaVm = &full});
    // -4 is JNI_ENOMEM. The log ends there because the call is given up.
    EXPECT_THAT(logOf(InterfaceJNI::BannerHide), ElementsAre("Static BannerHide", "Status 2: -4"));
}
