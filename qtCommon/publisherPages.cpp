/*
 * Hands a web address to the desktop's opener in a process of its own and falls back to a message
 * box that shows the address. openInBrowser returns before the outcome is known; the handlers of
 * finished and errorOccurred report it later. They hold the parent through a QPointer, since it
 * may be gone by then, in which case sayNotOpened stays silent.
 */
#include "publisherPages.h"

#include "siteAddress.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

QString webSite()
{
    return siteAddress();
}

namespace {

// The address in a box whose text can be selected and copied.
void sayNotOpened(QWidget* parent, const QString& address)
{
    if (!parent)
        return;
    QMessageBox box(QMessageBox::Information, parent->windowTitle(),
                    QCoreApplication::translate("PublisherPages", "无法在浏览器中打开这个网页（没有找到浏览器）。请把地址复制到浏览器中：\n\n") + address,
                    QMessageBox::Ok, parent);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

}  // namespace

void openInBrowser(const QString& address, QWidget* parent)
{
    if (!address.startsWith(QStringLiteral("http://")) && !address.startsWith(QStringLiteral("https://")))
        return;
    const QPointer<QWidget> owner(parent);
    QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        sayNotOpened(owner, address);
        return;
    }
    // No parent: the opener (and a browser it waits for) outlives the
    // launcher; it is deleted when it ends.
    auto* process = new QProcess;
    QObject::connect(process, &QProcess::finished, process, [process, owner, address](int code, QProcess::ExitStatus how) {
        process->deleteLater();
        if (how != QProcess::NormalExit || code != 0)
            sayNotOpened(owner, address);
    });
    // A process that fails to start never emits finished, so it is deleted and reported here.
    // Other errors are left alone: after a crash finished follows, and handling both would show
    // the message twice.
    QObject::connect(process, &QProcess::errorOccurred, process, [process, owner, address](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        sayNotOpened(owner, address);
    });
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(opener, {address});
}
