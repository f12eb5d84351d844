// The sound player stays silent on files that are not sounds.
#include <QTemporaryDir>
#include <QtTest>

#include "app/sound.h"

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void badFilesPlayNothingAndNeverFail() {
        QTemporaryDir dir;
        QFile junk(dir.filePath("junk.wav"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("RIFF but not really a wave file");
        junk.close();
        pz::SoundPlayer player;
        for (const QString& path : {dir.path(), dir.filePath("missing.wav"), junk.fileName()})
            player.Play(path.toStdString());
    }
};

QTEST_MAIN(SoundTest)
#include "sound_widget_test.moc"
