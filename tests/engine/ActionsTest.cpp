/*
 * Pins down the timing rules of actions and schedules on a bare stage that steps 60 frames a
 * second. Nodes are given actions, the stage is stepped, and notes of the form text@frame show
 * what ran and when. Actions and schedules advance inside a step and not when they are started,
 * and what is started during a step waits for the next one.
 */
#include "support/Stage.h"

using namespace engine::actions;
using engine::Node;
using engine::Seconds;
using testing::ElementsAre;

TEST(Actions, TweensReachTheirTargetsOnTime)
{
    Stage stage;
    Node& node = stage.add();
    node.setRotation(10);
    node.run(parallel(jumpTo(1s, {60, 0}, 20, 1), scaleTo(0.5s, {3, 5}), rotateBy(1s, 180)));

    stage.step(15);
    // A quarter of the way along, a jump of height 20 stands at 4 * 20 * 0.25 * 0.75 = 15.
    EXPECT_THAT(node.position(), IsAt(15, 15));
    EXPECT_THAT(node.scale(), IsAt(2, 3));
    stage.step(15);
    EXPECT_THAT(node.position(), IsAt(30, 20));
    // A turn by an amount adds to the start: 10 plus half of 180.
    EXPECT_FLOAT_EQ(node.rotation(), 100);
    stage.step(30);
    // Compared exactly: at the end the values must be the targets themselves, with no rounding
    // left over.
    EXPECT_EQ(node.position(), (Vec2{60, 0}));
    EXPECT_EQ(node.scale(), (Vec2{3, 5}));
    EXPECT_EQ(node.rotation(), 190);
}

TEST(Actions, TimeLeftOverGoesToTheNextStep)
{
    Stage stage;
    Node& node = stage.add();
    int laps = 0;
    // No step is a whole number of frames long.
    node.run(repeatForever(sequence(delay(0.01s), parallel(delay(0.02s), delay(0.025s)), call([&] { ++laps; }))));
    node.run(sequence(delay(0.025s), moveTo(1s, {1000, 0})));

    stage.step(3);
    // Three frames are 0.05 s; the delay uses half, and 0.025 s of the move gives 25.
    EXPECT_THAT(node.position(), IsAt(25, 0));
    stage.step(2096);
    EXPECT_EQ(laps, 999);
    stage.step();
    EXPECT_EQ(laps, 1000);
    stage.step(1, 0.21s);
    EXPECT_EQ(laps, 1006);
}

TEST(Actions, InstantStepsRunInOrderInTheNextPassAndNeverSooner)
{
    Stage stage;
    Node& node = stage.add();
    Node& later = stage.add();
    const auto startMore = [&] {
        later.run(stage.note("started in a pass"));
        later.scheduleOnce(0s, stage.noting("scheduled in a pass"));
    };
    node.run(sequence(stage.note("a"), parallel(delay(0.05s), stage.note("b"), stage.note("c"), call(startMore)),
                      stage.note("d")));
    EXPECT_THAT(stage.notes, ElementsAre());

    stage.step(5);
    EXPECT_THAT(stage.notes, ElementsAre("a@1", "b@1", "c@1", "started in a pass@2", "scheduled in a pass@2", "d@3"));
}

TEST(Actions, AnInstantRepeatRunsOnceAFrame)
{
    Stage stage;
    // A repeat without any length would never leave the frame if it went on while time remained.
    stage.add().run(repeatForever(stage.note("again")));
    stage.step(2);
    EXPECT_THAT(stage.notes, ElementsAre("again@1", "again@2"));
}

TEST(Actions, TheLaterMoveWinsAndTheEarlierKeepsItsTime)
{
    Stage stage;
    Node& node = stage.add();
    node.run(sequence(moveTo(1s, {600, 0}), stage.note("long move ended")));
    stage.step(6);
    // The long move has reached x = 60 by now, and the short one starts there. Three of its six
    // frames later the node is halfway, at (30, 30).
    node.run(moveTo(0.1s, {0, 60}));

    stage.step(3);
    EXPECT_THAT(node.position(), IsAt(30, 30));
    stage.step(60);
    EXPECT_THAT(node.position(), IsAt(0, 60));
    EXPECT_THAT(stage.notes, ElementsAre("long move ended@60"));
}

TEST(Actions, ACallBackMayStopAndRemoveAnything)
{
    Stage stage;
    Node& stopper = stage.add();
    stopper.run(parallel(call([&] {
                             // Stopping from inside drops the running parallel, with the sibling
                             // still to come, and the other action too. What is run after that
                             // survives.
                             stopper.stopAllActions();
                             stopper.run(stage.note("restarted"));
                         }),
                         stage.note("stopped sibling")));
    stopper.run(stage.note("stopped action"));

    Node& leaver = stage.add();
    leaver.run(sequence(removeSelf(), stage.note("after leaving")));
    leaver.scheduleOnce(0s, stage.noting("leaver's schedule"));
    leaver.add(std::make_unique<Node>())->run(stage.note("leaver's child"));

    Node& parent = stage.add();
    // The child takes away its own parent in the middle of its sequence, so the rest must not run.
    parent.add(std::make_unique<Node>())->run(sequence(call([&] { parent.removeFromParent(); }), stage.note("orphan")));

    stage.step(3);
    EXPECT_THAT(stage.notes, ElementsAre("restarted@2"));
    EXPECT_EQ(stage.layer()->children().size(), 1U);
}

TEST(Schedules, FireAfterTheActionsAndWithoutDrift)
{
    Stage stage;
    Node& node = stage.add();
    node.schedule(1s, stage.noting("tick"));
    stage.add().run(sequence(delay(1s), stage.note("action")));

    stage.step(3900);
    ASSERT_EQ(stage.notes.size(), 66U);
    // Actions come before schedules within a frame, although the schedule was set up first.
    EXPECT_EQ(stage.notes[0], "action@60");
    EXPECT_EQ(stage.notes[1], "tick@60");
    EXPECT_EQ(stage.notes[65], "tick@3900");
}

TEST(Schedules, UnschedulingHoldsAtOnceEvenInsideALongFrame)
{
    Stage stage;
    int ticks = 0;
    // Declared ahead of the callback, which needs the handle that schedule() has yet to return; it
    // is filled in before the first tick.
    engine::ScheduleHandle schedule;
    schedule = stage.add().schedule(0.01s, [&] {
        if (++ticks == 3)
            Node::unschedule(schedule);
    });
    // A frame of 0.2 s has room for 20 ticks, so unscheduling must also stop those still due in
    // the same frame.
    stage.step(2, 0.2s);
    EXPECT_EQ(ticks, 3);
    Node::unschedule(schedule); // Gone by now, and harmless.
}
