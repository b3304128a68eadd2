/*
 * Records the request to end and its exit code; EndProgram returns normally, so its caller still
 * runs on.
 */
#include "shell/program_end.h"

namespace shell {

namespace {
bool ending = false;
int exitCode = 0;
}

void EndProgram(int code)
{
    ending = true;
    exitCode = code;
}
bool ProgramEnding() { return ending; }
int ProgramExitCode() { return exitCode; }
void ResetProgramEnd()
{
    ending = false;
    exitCode = 0;
}

}  // namespace shell
