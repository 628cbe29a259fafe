// The signals that end a capture early: SIGTERM, SIGINT and SIGHUP. A capture takes them on its event loop instead of
// dying of them, so that it leaves nothing half written behind, and ends with exit code 128 + the signal.
#pragma once

#include "tavrin_engine.h"

namespace tavrin {

/// Holds the stop signals in the calling thread, and so in every thread it starts from then on, until the engine
/// reads them. The engine does so when it is made for a capture; a host calls it first thing when it starts one, so
/// that a signal that comes while the host is still preparing waits for the engine too.
TAVRIN_API void holdStopSignals();

} // namespace tavrin
