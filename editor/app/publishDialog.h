// 「发布到关卡世界...」 and 「从关卡世界删除」: one request to the level world,
// off the window's thread, with progress, cancel and a time limit, and its
// answer in Chinese. Only an answer that took the level (or removed it)
// changes the kept tokens; the level itself is never changed.
#pragma once

#include "publishedTokens.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QTimer;

class PublishDialog : public QDialog {
    Q_OBJECT

public:
    enum Task { PUBLISH, REMOVE };
    // `levelPath`: the document's file (bytes; empty for an unsaved level,
    // which is always published as a new level); `text`: the level file's
    // bytes to upload (PUBLISH only).
    PublishDialog(Task task, const QString& site, const QByteArray& levelPath, const QByteArray& text,
                  QWidget* parent = nullptr);

    void start();  // what 「发布」 / 「删除」 does
    bool busy() const { return reply != nullptr; }
    int timeLimitMs = 30000;

    QString answer() const;     // the shown answer
    // Escape while the request runs cancels it; the dialog stays to say so.
    void reject() override;
    QString levelAddress;       // the level's page, once accepted or found there
    int refusedColumn = -1;     // refused: the column the site names

signals:
    void refused(int column);   // the map marks it

private:
    void finished();
    void say(const QString& text, const QString& address = QString());

    Task task;
    QString site;
    QByteArray levelPath;
    QByteArray text;
    PublishedToken kept;
    bool hasKept = false;

    QLineEdit* author;
    QLabel* message;
    QLabel* address;
    QProgressBar* progress;
    QPushButton* goButton;
    QPushButton* cancelButton;
    QPushButton* openButton;
    QPushButton* copyButton;
    QNetworkAccessManager* network;
    QNetworkReply* reply = nullptr;
    QTimer* limit;
    bool cancelled = false;
};
