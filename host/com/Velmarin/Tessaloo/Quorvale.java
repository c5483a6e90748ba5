package com.Velmarin.Tessaloo;

/**
 * The desktop host. It loads the game, lends it the main thread, and answers the calls that a phone's host would turn
 * into advertising, sharing and rating. The game finds the class and these methods by name.
 */
public final class Quorvale {
    private Quorvale() {}

    public static void main(String[] arguments) {
        try {
            System.loadLibrary("tessaloo");
        } catch (UnsatisfiedLinkError failure) {
            System.err.println("error: " + failure.getMessage());
            System.exit(1);
        }
        System.exit(runGame());
    }

    /** Runs the frame loop until the game ends, and returns the exit status. */
    private static native int runGame();

    public static void IntertialCall() {
        System.out.println("host: IntertialCall");
    }

    public static void BannerHide() {
        System.out.println("host: BannerHide");
    }

    public static void BannerShow_Footer() {
        System.out.println("host: BannerShow_Footer");
    }

    public static void Share() {
        System.out.println("host: Share");
    }

    public static void RateGame() {
        System.out.println("host: RateGame");
    }

    public static void MoreGame() {
        System.out.println("host: MoreGame");
    }
}
