// At start-up: the backups that killed editors left behind, offered in a
// list to recover one or to delete the ones not wanted.
#pragma once
class EditorDocument;
class QWidget;

enum class BackupOfferEnd { NOTHING_RECOVERED, RECOVERED, FAILED };

// Shows the offer over `window` when there are orphan backups; a chosen one
// becomes the document. A failed recovery has been reported.
BackupOfferEnd offerBackups(QWidget* window, EditorDocument* doc);
