// The secrets of levels published from this editor: one file per published
// level in $XDG_DATA_HOME/Brinko/published/ (folder 0700, files 0600,
// written through the safe write), named after the level's file, so that
// publishing the same file again replaces that level on the site and
// 「从关卡世界删除」 removes it.
#pragma once

#include <QByteArray>
#include <QString>

struct PublishedToken {
    QString site;   // the site it was published on
    qint64 id = 0;  // the level's number there
    QString token;  // the secret that replaces or deletes it
    QString page;   // the level's page, an address path on the site
};

// The kept token of the level file `levelPath` (file-system bytes) on
// `site`; false when there is none (or it is damaged, or for another site).
bool findPublishedToken(const QByteArray& levelPath, const QString& site, PublishedToken* found);
// Keeps `token` for `levelPath`; false with *error (Chinese) when it cannot
// be written.
bool keepPublishedToken(const QByteArray& levelPath, const PublishedToken& token, QString* error);
// Forgets the token of `levelPath`; false when it was there and stays.
bool forgetPublishedToken(const QByteArray& levelPath);
// Where the token of `levelPath` is kept.
QByteArray publishedTokenFile(const QByteArray& levelPath);
