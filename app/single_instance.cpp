#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

namespace pz {

namespace {

constexpr int CONNECT_MS = 1000;
const QByteArray ACTIVATE = "activate\n";

}  // namespace

// In the user's runtime folder: another user's copy, from a shared installed folder, is no
// concern of ours. Another display is another desktop with a mouse of its own.
QString SingleInstance::KeyFor(const QString& programDir) {
    const QString canonical = QFileInfo(programDir).canonicalFilePath();
    const QByteArray place = (canonical.isEmpty() ? programDir : canonical).toUtf8() + '\n' + qgetenv("DISPLAY");
    const QString name = "plinket-" + QCryptographicHash::hash(place, QCryptographicHash::Sha1).toHex().left(16);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(name);
}

SingleInstance::SingleInstance(const QString& programDir, QObject* parent)
    : QObject(parent), key_(KeyFor(programDir)), lock_(key_ + ".lock") {
    // The lock is held for the whole run; a copy that died leaves a stale lock, which
    // QLockFile recognises by its dead process id.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Claim() {
    if (lock_.tryLock()) {
        // A socket file left by a copy that died would make listen() fail.
        QLocalServer::removeServer(key_ + ".socket");
        server_ = std::make_unique<QLocalServer>();
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
        server_->listen(key_ + ".socket");
        return true;
    }
    QLocalSocket socket;
    socket.connectToServer(key_ + ".socket");
    if (socket.waitForConnected(CONNECT_MS)) {
        socket.write(ACTIVATE);
        socket.waitForBytesWritten(CONNECT_MS);
        socket.disconnectFromServer();
    }
    return false;
}

void SingleInstance::OnConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains(ACTIVATE.trimmed())) emit activationRequested();
        });
    }
}

}  // namespace pz
