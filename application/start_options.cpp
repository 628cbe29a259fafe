#include "start_options.h"

#include "app/shared/screens.h"
#include "app_session.h"

StartOptions *StartOptions::create(QQmlEngine *engine, QJSEngine *)
{
    const int requested = AppSession::of(engine).options().initialScreen;
    return new StartOptions(Screens::contains(requested) ? requested : -1);
}
