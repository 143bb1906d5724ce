#pragma once
// Removal of orphan menu rows: items (categories below 9999) and flavour notes (categories
// below 999) whose category row no longer exists. Side-item groups (10001 and up) and
// automatic notes (1001) lie outside both ranges and stay. Run before the store files are
// written. Errors are logged and shown as "fmZRX0103_ClearMiscData".
void ClearMiscMenu();
