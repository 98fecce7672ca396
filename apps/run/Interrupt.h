#pragma once
// SIGINT and SIGTERM end the run at the next frame boundary (the handler only records the signal); a
// second one ends the process at once. SIGPIPE is ignored: a closed standard output shows as a failed
// write, which the report notices.
namespace Ktvr::Run {

// Installs the handlers; the process's own (main's), not a library's: tests run the runner in-process.
void CatchInterrupts();
// The first signal caught (SIGINT or SIGTERM), 0 while none was.
int CaughtSignal();

} // namespace Ktvr::Run
