#pragma once
// The program's Prompts: every question of the Prompts seam answered by the real window
// (message boxes, frmSure, frmMsg, the keypads, frmFgDate, input box, colour, folder and
// file dialogs). The windows are created on first use, parented to promptOwner() when one is
// set, and kept, hidden, between calls.

// Installs the real windows as the program's Prompts.
void InstallRealPrompts();
