#pragma once
// Opens an address in the user's browser: runs the first `xdg-open` found
// on PATH with the address as its one argument (no shell), detached, and
// does not wait for it. Returns 0 when the program was started, else -1.
int openAddress(const char* address);
