/*
 * Shows a backdrop and a title, and asks for the main menu after 2.5 s.
 */
#include "menus/LoadingScreen.h"

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"

using namespace engine::actions;

bool LoadingScreen::init()
{
    if (!SceneLayer::init())
        return false;

    background = AddBackdrop("Lodding.jpg");
    title = AddSprite("Title.png", designCentre);
    InterfaceJNI::BannerHide();
    schedule(2.5s, CallMainMenu);
    return true;
}

// Static, so the scheduled call needs no pointer to this layer.
void LoadingScreen::CallMainMenu()
{
    SceneManager::OnMainMenu();
}
