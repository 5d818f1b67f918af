#pragma once
// The questions a program answers on its command line before it opens a
// window: "--help" and "--version" print on standard output and end the
// program, so they work without a desktop session.

struct ProgramDescription {
    const char* name;     // "Pontix"
    const char* version;  // "5.5.8"
    const char* usage;    // the lines after "Usage:", ending with a line break
};

// The exit code when argv asks for help or the version (0, after printing),
// or -1 when the program should start. Only the first argument counts, as
// for a file to open.
int answer_information_request(int argc, char** argv, const ProgramDescription& program);
