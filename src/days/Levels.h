#pragma once

#include "days/ExerciseDay.h"

/// A day is the exercise-day screen with that day's row of the plan.
template <int day>
class Level : public ExerciseDay {
public:
    Level() : ExerciseDay(ProfileOfDay(day)) {}
};

class Level_1 final : public Level<1> {};
class Level_2 final : public Level<2> {};
class Level_3 final : public Level<3> {};
class Level_4 final : public Level<4> {};
class Level_5 final : public Level<5> {};
class Level_6 final : public Level<6> {};
class Level_7 final : public Level<7> {};
class Level_8 final : public Level<8> {};
class Level_9 final : public Level<9> {};
class Level_10 final : public Level<10> {};
