package com.Velmarin.Tessaloo;

/** A host that counts its calls, throws from Share, and lacks RateGame. */
public final class Quorvale {
    public static int calls;

    public static void BannerHide() {
        ++calls;
    }

    public static void Share() {
        throw new IllegalStateException("nothing to share with");
    }
}
