/*
 * Checks the screen index once, at construction, so later readers need only handle -1.
 */
#include "start_options.h"

#include "app/shared/screens.h"

StartOptions::StartOptions(Platform platform, int initialScreen, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_initialScreen(Screens::contains(initialScreen) ? initialScreen : -1)
{}
