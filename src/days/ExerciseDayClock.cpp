#include "days/ExerciseDay.h"

#include <array>
#include <cstdio>

using namespace engine::actions;

namespace {

constexpr int tickingSeconds = 10;

std::string Format(const char* format, int number)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), format, number);
    return text.data();
}

} // namespace

void ExerciseDay::StartClock()
{
    constexpr int size = 45;
    constexpr engine::Colour plum{103, 3, 81};
    // The clock is written in its own way until the first tick.
    minutesLabel = AddLabel(clockPlate, Format("0%d :", clockMinutes), size, {45, 30}, plum);
    secondsLabel = AddLabel(clockPlate, Format(profile.entrySecondsFormat, clockSeconds), size, {100, 30}, plum);
    clockSchedule = schedule(1s, [this] { TimerMain_Clock(); });
}

void ExerciseDay::TimerMain_Clock()
{
    --secondsLeft;
    clockMinutes = secondsLeft / 60;
    clockSeconds = secondsLeft % 60;
    minutesLabel->setText(Format("0%d:", clockMinutes));
    secondsLabel->setText(Format("%02d", clockSeconds));
    SpeakVoiceCue();

    if (secondsLeft <= 0)
        EndAsTimeUp();
    // Not through CallSound: a tick every second would keep the hint from ever showing.
    if (secondsLeft <= tickingSeconds)
        PlayEffect("ClockSound.mp3");
}

void ExerciseDay::SpeakVoiceCue()
{
    switch (clockSeconds) {
    case 55: CallSound("perfect.mp3"); break;
    case 35: CallSound("Excellent.mp3"); break;
    case 15: CallSound("fantastic.mp3"); break;
    default: break;
    }
}
