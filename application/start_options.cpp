#include "start_options.h"

namespace {
int g_initialScreen = -1;
}

int StartOptions::initialScreen()
{
    return g_initialScreen;
}

void StartOptions::setInitialScreen(int index)
{
    g_initialScreen = index >= 0 && index <= 3 ? index : -1;
}
