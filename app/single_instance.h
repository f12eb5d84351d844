#pragma once
// One copy of the program per program folder and desktop: two copies would drive one mouse
// and write one settings file and word file. The first copy holds a lock file and listens on
// a local socket, both named after the folder and display; a second copy finds the lock
// taken, asks the first through the socket to come to the front, and ends.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

namespace pz {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& programDir, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only copy on the folder (it then listens for later ones). False
    // when another copy runs: it has been asked to come to the front.
    bool Claim();

    // The path the lock and the socket share (plus ".lock", ".socket"): from the folder's
    // canonical path and the display, in the user's runtime folder.
    static QString KeyFor(const QString& programDir);

signals:
    // A later copy was started on the same folder.
    void activationRequested();

private:
    void OnConnection();

    QString key_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace pz
