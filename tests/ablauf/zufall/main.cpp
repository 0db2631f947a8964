/*
 * Passes the command line to Ablauf_main, whose result becomes the exit status.
 */
#include "ablauf/umgebung/ablaufmain.h"

int main(int argc, char** argv)
{
    return Ablauf_main(argc, argv);
}
