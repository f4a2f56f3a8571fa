#include "ContactFileFixture.h"
#include "ErrorOf.h"
#include "store/ConnectionString.h"
#include "store/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvella;

class DataFolderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void programFolderOrUsersFolder_data();
    void programFolderOrUsersFolder();
    void settingsFileNamesTheDatabase_data();
    void settingsFileNamesTheDatabase();

private:
    QTemporaryDir m_dir;
};

void DataFolderTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("HOME", QFile::encodeName(m_dir.filePath(u"home"_qs)));
    qunsetenv("XDG_DATA_HOME");
    // The names the program starts with; no organisation, which would add a folder level.
    QCoreApplication::setApplicationName(u"Corvella"_qs);
    QVERIFY(QCoreApplication::organizationName().isEmpty());
    QCOMPARE(store::userDataFolder(), m_dir.filePath(u"home/.local/share/Corvella/"_qs));

    // Two install prefixes: Corvella's, recognised by its desktop entry, and another program's.
    for (const QString& entry : {u"usr/share/applications/org.corvella.Corvella.desktop"_qs,
                                 u"other/share/applications/org.example.Other.desktop"_qs}) {
        QVERIFY(QDir(m_dir.path()).mkpath(QFileInfo(entry).path()));
        QFile file(m_dir.filePath(entry));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void DataFolderTest::programFolderOrUsersFolder_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("besideProgram");
    QTest::newRow("build tree") << u"build/bin"_qs << true << true;
    QTest::newRow("portable copy") << u"portable"_qs << true << true;
    QTest::newRow("read-only portable copy") << u"portable"_qs << false << false;
    QTest::newRow("installed, writable by root") << u"usr/bin"_qs << true << false;
    QTest::newRow("installed companion") << u"usr/libexec/corvella"_qs << true << false;
    QTest::newRow("installed, read-only") << u"usr/bin/"_qs << false << false;
    QTest::newRow("another program's prefix") << u"other/bin"_qs << true << true;
}

void DataFolderTest::programFolderOrUsersFolder()
{
    QFETCH(QString, programFolder);
    QFETCH(bool, writable);
    QFETCH(bool, besideProgram);
    QVERIFY(QDir(m_dir.path()).mkpath(programFolder));
    const QString folder = m_dir.filePath(programFolder);
    const QString expected = besideProgram ? QDir(folder).absolutePath() + u'/' : store::userDataFolder();
    QCOMPARE(store::dataFolderFor(folder, writable), expected);
}

void DataFolderTest::settingsFileNamesTheDatabase_data()
{
    QTest::addColumn<QByteArray>("content"); // of VT/database.conf beside the contact file; null for no file
    QTest::addColumn<QString>("address");    // the database used, or empty for the contact file
    QTest::addColumn<QString>("error");
    const QString address = u"postgresql://ofis@db.example:5433/kisiler"_qs;
    QTest::newRow("no settings file") << QByteArray() << QString() << QString();
    QTest::newRow("the address") << QByteArray("postgresql://ofis@db.example:5433/kisiler\n") << address << QString();
    QTest::newRow("comments and blank lines")
        << QByteArray("# the office server\r\n\r\n  postgresql://ofis@db.example:5433/kisiler  \r\n") << address
        << QString();
    QTest::newRow("a password") << QByteArray("postgresql://ofis:gizli@db.example/kisiler\n") << QString()
                                << u"holds a password"_qs;
    QTest::newRow("two addresses") << QByteArray("postgresql://a@h/x\npostgresql://b@h/y\n") << QString()
                                   << u"one line with the database's address"_qs;
    QTest::newRow("a file path") << QByteArray("/srv/Dorlune.mdb\n") << QString()
                                 << u"one line with the database's address"_qs;
    QTest::newRow("empty") << QByteArray("") << QString() << u"one line with the database's address"_qs;
}

void DataFolderTest::settingsFileNamesTheDatabase()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, address);
    QFETCH(QString, error);
    test::ContactFileFixture fixture;
    const QString contactFile = store::ContactConnectionString();
    if (!content.isNull()) {
        QFile file(fixture.folder() + QString::fromLatin1(store::DatabaseSettingsName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    if (!error.isEmpty()) {
        const QString message = test::errorOf([] { store::ContactConnectionString(); });
        QVERIFY2(message.contains(error) && message.contains(u"database.conf"_qs), qPrintable(message));
        QVERIFY(!message.contains(u"gizli"_qs)); // a refusal does not repeat the password
        return;
    }
    QCOMPARE(store::configuredDatabase(), address);
    QCOMPARE(store::ContactConnectionString(),
             address.isEmpty() ? contactFile : store::MakeConnectionString(QString(), address));
}

QTEST_GUILESS_MAIN(DataFolderTest)
#include "tst_datafolder.moc"
