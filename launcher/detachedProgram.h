// Starting a program that lives on its own (the level editor): no pipe, no
// waiting for it, and no zombie left behind when it ends.
#pragma once

#include <QByteArray>
#include <QString>

// Starts program in folder with argument as its one argument (none when
// argument is empty), both passed byte for byte, in a session of its own
// and as the child of a short-lived middle process, so that the launcher
// never has to collect it. false and *failure when it could not be started
// (no such program, not executable, no such folder).
bool startDetachedProgram(const QByteArray& program, const QByteArray& argument, const QByteArray& folder,
                          QString* failure);
