/*
 * A fixed answer: no list of printers is consulted here.
 */
#include "print_dialog_file.h"

bool PrintDialogOffersAFile()
{
    return false;
}
