/*
 * Runs the registered benchmarks with the log level at ERROR, and returns 1 on an unrecognised
 * argument.
 */
#include "tool/logger.h"
#include "tool/settings.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    moru::settings().LOG_LEVEL = moru::gLogger::ERROR;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
