// Whether the system's print dialog can print to a file when no printer is
// set up: Qt's own dialog on Linux offers a PDF file, Windows' dialog only
// the printers Windows has (Microsoft Print to PDF among them on Windows 10
// and later; Wine has none).  Without a printer and without that, printing
// says so in the error box instead of a dialog that shows nothing.
#pragma once

bool PrintDialogOffersAFile();
