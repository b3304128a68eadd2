#pragma once

// Ending the program from an action (Exit, "Save & Exit"): the main loop
// stops after the current pass and the program ends with the code. Nothing
// is saved here.
namespace shell {

void EndProgram(int exitCode);
bool ProgramEnding();
int ProgramExitCode();
void ResetProgramEnd();  // tests

}  // namespace shell
