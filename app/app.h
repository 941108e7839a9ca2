#pragma once

namespace drillwick {

// The program's whole life: start-up, the event loop, shut-down. Returns the
// process exit status.
int _Main(int argc, char** argv);

// Start-up once the application object exists: opens the main window.
void _Startup();

} // namespace drillwick
