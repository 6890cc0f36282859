#pragma once
// Opens a web address in the user's browser: runs the first `xdg-open`
// found on PATH with the address as its one argument (no shell), detached,
// and does not wait for it. Returns 0 when the program was started; -1 when
// it could not be, or when the address does not begin with "http://" or
// "https://" (nothing is started then).
int openAddress(const char* address);
