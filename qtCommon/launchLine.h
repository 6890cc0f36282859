// The texts the launcher builds: the game's "*"-separated command line, the
// current-level caption and the title rule of the web tabs. Kept free of
// widgets so that they can be checked on their own.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// "ZANTORPEBOWINCLASS": the start count is appended for each started game.
extern const QString windowClassBase;

// exeDir*level*className*modeDigit* : the one argument the game splits, with
// the digit of launch mode `modeIndex` (screenLayout.h; full screen at 32
// bits for an index it does not know). The folder and the level are file
// names, passed on byte for byte.
QByteArray buildLaunchLine(const QByteArray& exeDir, const QByteArray& level, const QString& className, int modeIndex);

// A file name can travel on the game's line only when it holds no "*".
bool fitsLaunchLine(const QByteArray& fileName);

// "(当前关卡:" + level + ")", the text of Label2.
QString levelLabelText(const QString& level);

// An online page replaces its local page when its first title is longer
// than 40 bytes in the locale's encoding.
bool titleReplacesLocalPage(const QString& title);

// Whether a title reported by a web view is only the address of its page
// (full, or without "http://" and a trailing "/"), as views report before
// the document's own title is known.
bool titleIsAddress(const QString& title, const QUrl& address);
