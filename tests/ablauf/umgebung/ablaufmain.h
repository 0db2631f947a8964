#pragma once

#include <QSize>

// The main of the programs that run the assembled program. The program keeps
// its state in the process (its tables, its single-instance socket) and is
// built once per process, as the user starts it; so every test runs in a
// process of its own: given more than one test, this main starts itself once
// per test and sums up. ctest starts one process per test anyway.
int Ablauf_main(int argc, char** argv);

// The tests of the fixture `aufgabe` run on one screen of `groesse` pixels
// instead of the offscreen window system's 800 × 600. The screen is the
// process's, made with the application object: registered before main runs
// (AUFGABE_AUF_BILDSCHIRM), and honoured where one test runs in the process.
bool Bildschirm_der_Aufgabe(const char* aufgabe, QSize groesse);
