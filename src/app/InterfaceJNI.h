#pragma once

/// The host activity's class path.
inline constexpr const char* AppActivityClassName = "com/Velmarin/Tessaloo/Quorvale";

/// The bridge to the host activity. Each operation calls one of its static Java methods, from any thread. A call that
/// cannot reach the host is skipped, and the game goes on as if it had been made.
class InterfaceJNI {
public:
    InterfaceJNI() = delete;

    /// Asks for a full-screen advertisement.
    static void IntertialCall();
    static void BannerHide();
    static void BannerShow_Footer();
    static void Share();
    static void RateGame();
    static void MoreGame();

    // No screen calls these, and the desktop host has no methods for them.
    static void TextToSpeech();
    static void IntertialCall_Video();
    static void BannerShow_Header();
    static void TakeCamera();
    static void deleteiumage();
    static void PostOnFaceBook();
    static void PostOnTwitter();
    static void PostOnEmail();
    static void Saveimage();
};
