// ktvr-run: plays seeded local hunts headless and prints the run (see apps/run/README.md).
#include <iostream>
#include <string>
#include <vector>

#include "apps/run/CommandLine.h"
#include "apps/run/Interrupt.h"

int main(int argc, char** argv) {
    Ktvr::Run::CatchInterrupts();
    std::vector<std::string> args(argv + 1, argv + argc);
    return Ktvr::Run::RunCommandLine(args, std::cout, std::cerr);
}
