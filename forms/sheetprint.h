// What the player forms share around a print job: the print state filled from the
// hand-over block, the player's heading texts for printSheetHeading, and the notice shown instead
// of the confirmation on the compressed display.
#pragma once

#include "forms/formhandover.h"
#include "lib/print/sheetheading.h"
#include "lib/screen/windows.h"

namespace gs::sheet {

// The printer port of the block: the digit of a port name "LPTn:", else the setup's port.
int printerPortOf(const FormHandOver& block);

// Fills the program's print state with the block's printer strings, colours, heading
// texts and table; the dialogs use `window` (the form's own copy of the window record).
void preparePrintState(const FormHandOver& block, WindowRecord& window, int extraRows);

// The player's heading texts of the printed sheet.
PrintHeading printHeadingOf(const FormHandOver& block);

// The compressed display prints without asking: the sheet area blanked, the key-help box
// with "[ESC] Cancel Print" and the "PRINTING / Please Hold" flash.
void showCompressedPrintNotice(const FormHandOver& block, int extraRows);

}  // namespace gs::sheet
