/*
 * Checks that settings reach the disk at a flush and survive bad files and bad paths. The tests
 * write with one SettingsFile and read with a second one on the same path, which sees only what
 * was flushed. A Recorder takes the errors, and each test works in its own scratch folder.
 */
#include "platform/SettingsFile.h"

#include "support/Inspection.h"
#include "support/ScratchFolder.h"

using platform::SettingsFile;

TEST(SettingsFile, AFlushedValueOutlastsTheRun)
{
    const ScratchFolder folder;
    // Neither folder exists yet, so the flush has to make them.
    const auto path = folder.path() / "new/folder/settings.plist";
    driver::Recorder log;

    SettingsFile settings(path, log);
    settings.setBool("kept", true);
    settings.setBool("off", false);
    settings.flush();
    // Set after the flush, so it stays in memory and the next run must not find it.
    settings.setBool("late", true);

    const SettingsFile nextRun(path, log);
    EXPECT_TRUE(nextRun.getBool("kept"));
    EXPECT_FALSE(nextRun.getBool("off"));
    EXPECT_FALSE(nextRun.getBool("late"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1) << "a draft was left";
    EXPECT_TRUE(log.takeEvents().empty());
}

TEST(SettingsFile, AFlushWritesThroughALink)
{
    const ScratchFolder folder;
    driver::Recorder log;
    folder.write("real", "");
    std::filesystem::create_symlink("real", folder.path() / "link");

    SettingsFile settings(folder.path() / "link", log);
    settings.setBool("on", true);
    settings.flush();
    // Reads the target and not the link. Had the flush put a new file in the link's place, the
    // target would still be empty.
    EXPECT_TRUE(SettingsFile(folder.path() / "real", log).getBool("on"));
}

TEST(SettingsFile, ADamagedFileReadsAsEmptyAndIsMendedByAFlush)
{
    const ScratchFolder folder;
    driver::Recorder log;
    // Nests 100,000 arrays, enough to exhaust the stack of a reader that calls itself for each
    // level. The valid "on" in front must not count either, as a damaged file is dropped as a
    // whole.
    std::string bottomless = "<plist><dict><key>on</key><true/><key>deep</key>";
    for (const char* tag : {"<array>", "</array>"}) {
        for (int level = 0; level < 100'000; ++level)
            bottomless += tag;
    }
    bottomless += "</dict></plist>";

    for (const std::string& damage :
         Lines{"", "\x01\xFF junk", "<plist><dict><key>on</key><true/>", "<plist><true/></plist>",
               "<plist><dict><key>on</key><string>yes</string></dict></plist>", bottomless}) {
        folder.write("settings", damage);
        SettingsFile settings(folder.path() / "settings", log);
        // Only the first 80 characters go into the message, since the nested case is more than a
        // million long.
        EXPECT_FALSE(settings.getBool("on")) << damage.substr(0, 80);
        settings.setBool("on", true);
        settings.flush();
        EXPECT_TRUE(SettingsFile(folder.path() / "settings", log).getBool("on")) << damage.substr(0, 80);
    }
}

TEST(SettingsFile, AnUnwritableFileWarnsOnceAndTheValueHolds)
{
    const ScratchFolder folder;
    folder.write("file", "");
    // The first path leads through a plain file as if it were a folder, and the second is itself a
    // folder. Two flushes give one error, and the value is kept in memory.
    for (const auto& path : {folder.path() / "file/settings", folder.path()}) {
        driver::Recorder log;
        SettingsFile settings(path, log);
        settings.setBool("on", true);
        settings.flush();
        settings.flush();
        EXPECT_TRUE(settings.getBool("on"));
        EXPECT_THAT(linesIn(log.takeEvents(), "error"), testing::ElementsAre(testing::HasSubstr(path)));
    }
}
