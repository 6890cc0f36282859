#pragma once
// A modal message box with an OK button. Returns 0, or -1 when none could be shown.
int showMessageBox(const char* caption, const char* text);
