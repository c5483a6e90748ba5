#pragma once

// All that one screen passes to the next. It lasts for the run and is never saved.

inline constexpr int planLength = 10;

/// The current day, 1 to 10. It is 11 during the break after the last day.
inline int Level_Index = 0;

/// Which praise image, 1 to 3, the next completed day shows.
inline int GameOver_Index = 0;
