#pragma once

// The main of the programs that run the assembled program. The program keeps
// its state in the process (its tables, its single-instance socket) and is
// built once per process, as the user starts it; so every test runs in a
// process of its own: given more than one test, this main starts itself once
// per test and sums up. ctest starts one process per test anyway.
int Ablauf_main(int argc, char** argv);
