/*
 * Replaces the running screen with a newly made one. Each named switch goes through `SwitchTo`,
 * which empties the texture cache, creates the layer and passes it to `go`. `go` wraps the layer
 * in a scene and gives that to the runner. `OnLevel` picks the switch for a day number.
 */
#include "app/SceneManager.h"

#include "app/DayState.h"
#include "app/SceneFactory.h"
#include "break/DrinkWater.h"
#include "days/Levels.h"
#include "engine/Engine.h"
#include "menus/ChooseBunch.h"
#include "menus/MainMenu.h"

#include <array>

namespace {

template <class Screen>
void SwitchTo()
{
    // Every screen reads its images anew, so that the cache never grows from screen to screen.
    engine::textures().purge();
    SceneManager::go(CreateLayer<Screen>());
}

} // namespace

// clang-format off
void SceneManager::OnMainMenu()    { SwitchTo<MainMenu>(); }
void SceneManager::OnChooseBunch() { SwitchTo<ChooseBunch>(); }
void SceneManager::OnDrinkWater()  { SwitchTo<DrinkWater>(); }
void SceneManager::OnLevel_1()     { SwitchTo<Level_1>(); }
void SceneManager::OnLevel_2()     { SwitchTo<Level_2>(); }
void SceneManager::OnLevel_3()     { SwitchTo<Level_3>(); }
void SceneManager::OnLevel_4()     { SwitchTo<Level_4>(); }
void SceneManager::OnLevel_5()     { SwitchTo<Level_5>(); }
void SceneManager::OnLevel_6()     { SwitchTo<Level_6>(); }
void SceneManager::OnLevel_7()     { SwitchTo<Level_7>(); }
void SceneManager::OnLevel_8()     { SwitchTo<Level_8>(); }
void SceneManager::OnLevel_9()     { SwitchTo<Level_9>(); }
void SceneManager::OnLevel_10()    { SwitchTo<Level_10>(); }
// clang-format on

void SceneManager::OnLevel(int day)
{
    // Day 3 takes entry 2, which is `OnLevel_3`. The entries must stay in day order and number
    // `planLength`, because a shorter list would still compile and end in null pointers.
    constexpr std::array<void (*)(), planLength> switches{OnLevel_1, OnLevel_2, OnLevel_3, OnLevel_4, OnLevel_5,
                                                          OnLevel_6, OnLevel_7, OnLevel_8, OnLevel_9, OnLevel_10};
    if (day >= 1 && day <= planLength)
        switches[day - 1]();
}

void SceneManager::go(std::unique_ptr<engine::Layer> layer)
{
    // The layer is null when its allocation or its `init` failed.
    if (layer)
        engine::runner().switchTo(std::make_unique<engine::Scene>(std::move(layer)));
    else
        engine::logger().error("the next screen could not be made, so this one stays");
}
