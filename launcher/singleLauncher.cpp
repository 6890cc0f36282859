#include "singleLauncher.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const qint64 MESSAGE_LIMIT = 64 * 1024;  // a path and more
const int ANSWER_MS = 5000;              // the running launcher's time to answer
const int STARTING_MS = 5000;            // its time from taking the lock to listening
const char ANSWER[] = "ok";

// A folder only this user can enter: its own, a directory (not a link), no
// rights for others.
bool isPrivateFolder(const QByteArray& folder)
{
    struct stat status;
    return lstat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid()
        && (status.st_mode & 077) == 0;
}

QByteArray displayName()
{
    QByteArray display = qgetenv("DISPLAY");
    for (char& c : display)
        if (!(QChar::isLetterOrNumber(static_cast<uchar>(c)) && static_cast<uchar>(c) < 128) && c != '.' && c != '-')
            c = '_';
    return display.isEmpty() ? QByteArray("none") : display;
}

// Sends the level and waits for the answer. True when it was taken.
bool handOver(const QString& socketPath, const QByteArray& level)
{
    QLocalSocket socket;
    const QDeadlineTimer starting(STARTING_MS);
    for (;;) {
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(1000))
            break;
        if (starting.hasExpired())
            return false;
        QThread::msleep(100);  // the launcher holding the lock may not listen yet
    }
    QByteArray message(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(level.size()), message.data());
    socket.write(message + level);
    if (!socket.waitForBytesWritten(ANSWER_MS))
        return false;
    QByteArray answer;
    const QDeadlineTimer answering(ANSWER_MS);
    while (answer.size() < 2 && !answering.hasExpired()) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(static_cast<int>(answering.remainingTime())))
            break;
        answer += socket.readAll();
    }
    return answer == ANSWER;
}

// One later launcher's message: 4 bytes of length, then the level.
void readMessage(QLocalSocket* socket, const std::function<void(const QByteArray&)>& handedOver)
{
    QByteArray* received = new QByteArray;
    auto* give = new QTimer(socket);
    give->setSingleShot(true);
    QObject::connect(give, &QTimer::timeout, socket, &QLocalSocket::abort);  // a silent client is dropped
    give->start(ANSWER_MS);
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket, received] {
        delete received;
        socket->deleteLater();
    });
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, received, handedOver] {
        *received += socket->read(MESSAGE_LIMIT + 4 - received->size());
        if (received->size() < 4)
            return;
        const quint32 length = qFromBigEndian<quint32>(received->constData());
        if (length > MESSAGE_LIMIT) {
            socket->abort();
            return;
        }
        if (received->size() < 4 + static_cast<qint64>(length))
            return;
        const QByteArray level = received->mid(4, length);
        received->clear();
        socket->write(ANSWER);
        socket->flush();
        socket->disconnectFromServer();
        // From the event loop: the answer goes out before anything may ask the user.
        QTimer::singleShot(0, socket->parent(), [handedOver, level] { handedOver(level); });
    });
}

}  // namespace

QString launcherSocketPath()
{
    const QByteArray uid = QByteArray::number(getuid());
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QByteArray path;
    if (runtime.startsWith('/') && isPrivateFolder(runtime)) {
        path = runtime + "/brinko-launcher-" + uid + "-" + displayName();
    } else {
        const QByteArray folder = "/tmp/brinko-" + uid;
        if (mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
            return QString();
        if (!isPrivateFolder(folder))
            return QString();  // someone else's, or open to others: not trusted
        path = folder + "/launcher-" + displayName();
    }
    // The lock's name is longer; both must fit a socket address.
    if (path.size() + 5 >= static_cast<qsizetype>(sizeof(sockaddr_un::sun_path)))
        return QString();
    return QFile::decodeName(path);
}

LauncherStart takeLauncherPlace(const QByteArray& level, LauncherPlace* place)
{
    place->socketPath = launcherSocketPath();
    if (place->socketPath.isEmpty()) {
        std::fprintf(stderr, "launcher: no private folder for the launcher's socket; running on its own\n");
        return LAUNCHER_ALONE;
    }
    const QByteArray lock = QFile::encodeName(place->socketPath) + ".lock";
    const int file = open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0)
        return LAUNCHER_ALONE;
    if (flock(file, LOCK_EX | LOCK_NB) == 0) {
        place->lockFile = file;  // kept open, and so locked, until the launcher ends
        return FIRST_LAUNCHER;
    }
    close(file);
    if (handOver(place->socketPath, level))
        return HANDED_OVER;
    std::fprintf(stderr, "launcher: the running launcher does not answer; running on its own\n");
    return LAUNCHER_ALONE;
}

void listenForLevels(const LauncherPlace* place, QObject* parent, std::function<void(const QByteArray&)> handedOver)
{
    auto* server = new QLocalServer(parent);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours: a socket file left there is a killed launcher's.
    QLocalServer::removeServer(place->socketPath);
    if (!server->listen(place->socketPath)) {
        std::fprintf(stderr, "launcher: cannot listen at %s: %s\n", qPrintable(place->socketPath),
            qPrintable(server->errorString()));
        return;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, handedOver] {
        while (QLocalSocket* socket = server->nextPendingConnection())
            readMessage(socket, handedOver);
    });
}
