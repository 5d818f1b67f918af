/*
 * Answers a help or version request from the first argument alone and tells the caller whether to
 * end, and with which exit code.
 */
#include "CommandLine.h"

#include <cstdio>
#include <cstring>

int answer_information_request(int argc, char** argv, const ProgramDescription& program)
{
    if (argc < 2 || !argv[1])
        return -1;
    const char* a = argv[1];
    if (std::strcmp(a, "--version") == 0 || std::strcmp(a, "-v") == 0) {
        std::printf("%s %s\n", program.name, program.version);
        // Output is buffered, so a write error such as a full disk may show only at the flush; the
        // exit code is then 1.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
        std::printf("Usage: %s%s\n"
                    "  --help     show this text and end\n"
                    "  --version  show the version and end\n"
                    "\n"
                    "%s needs a desktop session (X11, or Wayland with XWayland).\n",
                    program.name, program.usage, program.name);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    return -1;
}
