// What a killed editor leaves behind, and where this editor keeps its own
// temporary files so that the next start can tell.
#pragma once
#include <QString>

// The pattern of this editor's test-play folder: "brinkoEditor-<pid>-XXXXXX"
// in the system's temporary folder.
QString testPlayFolderPattern();

// Removes test-play folders of editors that no longer run, lock files of
// backups without owner or backup, and temporary files of interrupted saves
// in the user's levels and backup folders.
void removeLeftovers();
