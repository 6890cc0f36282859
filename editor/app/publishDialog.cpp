/*
 * Sends one level to the site, or deletes it there, and shows the outcome in the same dialog. The
 * constructor looks up a kept token, which decides between a first upload and a replacement; start
 * sends the request and returns to the event loop; finished reads the status and JSON body to
 * choose the text. A non-null reply marks a running request: start then does nothing, and reject
 * aborts instead of closing. Cancel and timeout both work by aborting, so they end in finished as
 * well.
 */
#include "publishDialog.h"

#include "publisherPages.h"
#include "siteAddress.h"

#include <QCoreApplication>
#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char* const AUTHOR_KEY = "editor/author";
const int AUTHOR_LIMIT = 64;
// In bytes. A JSON object longer than this is cut, fails to parse and counts as an empty body.
const qint64 ANSWER_LIMIT = 64 * 1024;

// Gives the closing words of the message for a 422 answer. An unknown or absent cause falls
// through to the last text.
QString causeText(const QString& cause)
{
    if (cause == QLatin1String("pit"))
        return QCoreApplication::translate("PublishDialog", "掉进了坑里");
    if (cause == QLatin1String("enemy"))
        return QCoreApplication::translate("PublishDialog", "被敌人碰到了");
    if (cause == QLatin1String("wall"))
        return QCoreApplication::translate("PublishDialog", "再也过不去了");
    if (cause == QLatin1String("time"))
        return QCoreApplication::translate("PublishDialog", "在限定的时间内没能证明可以通关");
    return QCoreApplication::translate("PublishDialog", "游戏读不懂这个文件");
}

}  // namespace

PublishDialog::PublishDialog(Task task, const QString& site, const QByteArray& levelPath, const QByteArray& text,
                             QWidget* parent)
    : QDialog(parent)
    , task(task)
    , site(site)
    , levelPath(levelPath)
    , text(text)
    , network(new QNetworkAccessManager(this))
    , limit(new QTimer(this))
{
    setObjectName(task == PUBLISH ? QStringLiteral("publishDialog") : QStringLiteral("removeDialog"));
    setWindowTitle(task == PUBLISH ? QCoreApplication::translate("PublishDialog", "发布到关卡世界") : QCoreApplication::translate("PublishDialog", "从关卡世界删除"));
    // Looked up before the texts below are chosen, since they depend on it. An unsaved level has
    // an empty path and finds nothing.
    hasKept = findPublishedToken(levelPath, site, &kept);

    author = new QLineEdit(readSetting(QString::fromLatin1(AUTHOR_KEY)).toString(), this);
    author->setObjectName(QStringLiteral("author"));
    author->setMaxLength(AUTHOR_LIMIT);
    author->setPlaceholderText(QCoreApplication::translate("PublishDialog", "可以不填"));
    message = new QLabel(this);
    message->setObjectName(QStringLiteral("answer"));
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    address = new QLabel(this);
    address->setObjectName(QStringLiteral("address"));
    address->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    progress = new QProgressBar(this);
    // A range of 0 to 0 makes the bar a busy indicator without a percentage.
    progress->setRange(0, 0);
    progress->hide();
    goButton = new QPushButton(task == PUBLISH ? QCoreApplication::translate("PublishDialog", "发布(&P)") : QCoreApplication::translate("PublishDialog", "删除(&D)"), this);
    goButton->setObjectName(QStringLiteral("go"));
    goButton->setDefault(true);
    cancelButton = new QPushButton(QCoreApplication::translate("PublishDialog", "取消(&C)"), this);
    cancelButton->setObjectName(QStringLiteral("cancel"));
    openButton = new QPushButton(QCoreApplication::translate("PublishDialog", "在浏览器中打开(&O)"), this);
    openButton->setObjectName(QStringLiteral("open"));
    copyButton = new QPushButton(QCoreApplication::translate("PublishDialog", "复制地址(&Y)"), this);
    copyButton->setObjectName(QStringLiteral("copy"));
    openButton->hide();
    copyButton->hide();

    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("PublishDialog", "关卡世界："), new QLabel(site, this));
    // For a removal the field is hidden but still exists, because start and finished use it in
    // both tasks.
    if (task == PUBLISH)
        form->addRow(QCoreApplication::translate("PublishDialog", "作者(&A)："), author);
    else
        author->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openButton);
    buttons->addWidget(copyButton);
    buttons->addStretch(1);
    buttons->addWidget(goButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(message);
    layout->addWidget(address);
    layout->addWidget(progress);
    layout->addLayout(buttons);
    setMinimumWidth(460);

    if (task == PUBLISH)
        say(hasKept ? QCoreApplication::translate("PublishDialog", "这个关卡已经从这里发布过（第 %1 号）：发布会用现在的样子替换它。").arg(kept.id)
                    : QCoreApplication::translate("PublishDialog", "关卡已经检查过，可以通关。发布后，所有人都能在关卡世界里找到它。"));
    else if (hasKept)
        say(QCoreApplication::translate("PublishDialog", "要把第 %1 号关卡从关卡世界删除吗？").arg(kept.id), site + kept.page);
    else {
        say(QCoreApplication::translate("PublishDialog", "这个关卡没有从这台电脑发布到 %1，没有可删除的。").arg(site));
        // Without a kept token there is no id to name in the request, so the button stays off.
        goButton->setEnabled(false);
    }

    limit->setSingleShot(true);
    // The abort leads to finished with cancelled still false, which is how a timeout is told from
    // the user's cancel.
    connect(limit, &QTimer::timeout, this, [this] {
        if (reply)
            reply->abort();
    });
    connect(goButton, &QPushButton::clicked, this, &PublishDialog::start);
    connect(cancelButton, &QPushButton::clicked, this, &PublishDialog::reject);
    connect(openButton, &QPushButton::clicked, this, [this] { openInBrowser(levelAddress, this); });
    connect(copyButton, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(levelAddress); });
}

void PublishDialog::reject()
{
    if (!reply) {
        QDialog::reject();
        return;
    }
    // Set before the abort, because finished can run inside that call and reads the flag. Once it
    // has cleared reply, a second Escape closes the dialog.
    cancelled = true;
    reply->abort();
}

QString PublishDialog::answer() const
{
    return message->text();
}

// Text and address change together: an empty address also clears levelAddress and hides both
// address buttons, so they cannot act on the page of an earlier answer.
void PublishDialog::say(const QString& text, const QString& shownAddress)
{
    message->setText(text);
    levelAddress = shownAddress;
    address->setText(shownAddress);
    openButton->setVisible(!shownAddress.isEmpty());
    copyButton->setVisible(!shownAddress.isEmpty());
}

void PublishDialog::start()
{
    // start is public, so the disabled button alone would not stop a second request from
    // overwriting reply.
    if (reply)
        return;
    cancelled = false;
    refusedColumn = -1;
    // With a kept id of 12 the address ends in /api/levels/12, otherwise in /api/levels.
    QUrl url(site + QStringLiteral("/api/levels") + (hasKept ? QStringLiteral("/%1").arg(kept.id) : QString()));
    const QString name = author->text().trimmed();
    if (task == PUBLISH && !name.isEmpty()) {
        // Encoded first so that special characters stay inside the value: "A&B" is sent as
        // author=A%26B instead of starting a second parameter.
        url.setQuery(QStringLiteral("author=") + QString::fromLatin1(QUrl::toPercentEncoding(name)));
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    // A first upload carries no token; it receives one in the 201 answer.
    if (hasKept)
        request.setRawHeader("Authorization", "Bearer " + kept.token.toLatin1());
    if (task == PUBLISH) {
        // Done before the answer is known, so the name does not depend on the upload succeeding.
        writeSetting(QString::fromLatin1(AUTHOR_KEY), name.isEmpty() ? QVariant() : QVariant(name));
        reply = hasKept ? network->put(request, text) : network->post(request, text);
    } else {
        reply = network->deleteResource(request);
    }
    connect(reply, &QNetworkReply::finished, this, &PublishDialog::finished);
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        // Covers an unknown total (-1) and an empty body (0) too; both show the busy bar. With 500
        // of 2000 bytes sent the bar stands at a quarter.
        if (total > 0 && sent < total) {
            progress->setRange(0, int(total));
            progress->setValue(int(sent));
        } else {
            progress->setRange(0, 0);  // sent: the site proves the level now
        }
    });
    // Runs over the whole exchange, upload and waiting together; progress does not restart it.
    // timeLimitMs is read here, so a change counts from the next start.
    limit->start(timeLimitMs);
    progress->setRange(0, 0);
    progress->show();
    goButton->setEnabled(false);
    author->setEnabled(false);
    say(task == PUBLISH ? QCoreApplication::translate("PublishDialog", "正在上传，关卡世界会先证明它能通关……") : QCoreApplication::translate("PublishDialog", "正在删除……"));
}

void PublishDialog::finished()
{
    limit->stop();
    // reply is cleared before any text or signal goes out, so busy() is already false for whoever
    // reacts. The object itself is still read below and is the sender of this signal, hence
    // deleteLater instead of delete.
    QNetworkReply* done = reply;
    reply = nullptr;
    done->deleteLater();
    progress->hide();
    goButton->setEnabled(true);
    author->setEnabled(true);
    // A missing attribute converts to 0, which below means that no HTTP answer came.
    const int status = done->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Anything but a JSON object becomes an empty one, and the fields then read as their defaults.
    const QJsonObject body = QJsonDocument::fromJson(done->read(ANSWER_LIMIT)).object();
    const QString page = body.value(QStringLiteral("page")).toString();
    // Only a path from the site's root is joined to the site; with any other value there is no
    // address and the address buttons stay hidden.
    const QString pageAddress = page.startsWith(QLatin1Char('/')) ? site + page : QString();
    const QString siteSays = body.value(QStringLiteral("error")).toString();

    // Tested before the status, because an aborted request may have none and would be reported as
    // a timeout.
    if (cancelled) {
        say(QCoreApplication::translate("PublishDialog", "已取消。关卡和关卡世界都没有变。"));
        return;
    }
    if (status == 0) {
        // The user's cancel has already returned, so this error points to the limit timer's abort.
        const bool timedOut = done->error() == QNetworkReply::OperationCanceledError;
        say((timedOut ? QCoreApplication::translate("PublishDialog", "关卡世界 %1 没有及时回答。").arg(site)
                      : QCoreApplication::translate("PublishDialog", "连不上关卡世界 %1：%2。").arg(site, done->errorString()))
            + QCoreApplication::translate("PublishDialog", "\n什么都没有改变，稍后可以再试。"));
        return;
    }
    if (task == REMOVE) {
        // With 404 the level is gone from the site as well, so the token is dropped in both cases.
        // kept stays filled because the message still needs its id.
        if (status == 200 || status == 404) {
            forgetPublishedToken(levelPath);
            hasKept = false;
            goButton->setEnabled(false);
            say(status == 200 ? QCoreApplication::translate("PublishDialog", "已从关卡世界删除第 %1 号关卡。").arg(kept.id)
                              : QCoreApplication::translate("PublishDialog", "关卡世界上已经没有第 %1 号关卡了。").arg(kept.id));
        } else {
            say(QCoreApplication::translate("PublishDialog", "关卡世界没有删除它（%1）：%2").arg(status).arg(siteSays));
        }
        return;
    }
    switch (status) {
    case 201: {
        PublishedToken token{site, qint64(body.value(QStringLiteral("id")).toDouble()),
                             body.value(QStringLiteral("token")).toString(), page};
        QString failure;
        // An unsaved level has no path to file a token under, so the write is skipped and failure
        // stays empty. Only a stored token sets hasKept and makes the next press a replacement;
        // otherwise it would post a new level again.
        const bool keptNow = !levelPath.isEmpty() && keepPublishedToken(levelPath, token, &failure);
        if (keptNow) {
            kept = token;
            hasKept = true;
        }
        say(QCoreApplication::translate("PublishDialog", "发布成功！关卡世界证明了它可以通关，这是第 %1 号关卡：").arg(token.id)
                + (levelPath.isEmpty() ? QCoreApplication::translate("PublishDialog", "\n（关卡还没有保存成文件：以后不能从这里替换或删除它。）")
                   : keptNow           ? QString()
                                       : QStringLiteral("\n") + failure),
            pageAddress);
        break;
    }
    case 200:
        // A replacement keeps its id and token; only the page held by the dialog changes.
        kept.page = page;
        say(QCoreApplication::translate("PublishDialog", "已用现在的样子替换关卡世界上的第 %1 号关卡：").arg(kept.id), pageAddress);
        break;
    case 409:
        say(QCoreApplication::translate("PublishDialog", "关卡世界上已经有一模一样的关卡了："), pageAddress);
        break;
    case 422: {
        refusedColumn = body.value(QStringLiteral("column")).toInt(-1);
        say(QCoreApplication::translate("PublishDialog", "关卡世界没有接受它：最远到第 %1 列，%2。\n地图上已标出这一列。")
                .arg(refusedColumn)
                .arg(causeText(body.value(QStringLiteral("cause")).toString())));
        // The default of -1 stands for an answer without a column, and then no signal goes out.
        // Column 0 passes.
        if (refusedColumn >= 0)
            emit refused(refusedColumn);
        break;
    }
    case 403:
    case 404:
        // Unlike in a removal, a 404 here leaves the token file and hasKept alone, so another
        // press tries the replacement again.
        say(QCoreApplication::translate("PublishDialog", "关卡世界不让替换第 %1 号关卡（%2）：%3\n它可能已被删除；删除这里记下的口令后可以作为新关卡发布。")
                .arg(kept.id)
                .arg(status)
                .arg(siteSays));
        break;
    default:
        say(QCoreApplication::translate("PublishDialog", "关卡世界没有接受它（%1）：%2").arg(status).arg(siteSays.isEmpty() ? done->errorString() : siteSays));
    }
}
