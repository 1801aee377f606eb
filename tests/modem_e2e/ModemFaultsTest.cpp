// The panel's replies spoilt once in ways the engine gets over, through the
// main window's real port: the process completes, and the modem is hung up
// at the end.
#include "ModemLinkFixture.h"

using M = peers::ModemMisbehaviour;

class ModemFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void aProcessGetsOverIt_data()
    {
        MisbehaviourColumns();
        QTest::newRow("bad checksum") << M::BadChecksum << 0x45 << 15 << true;
        QTest::newRow("wrong tag") << M::WrongTag << 0x4A << 15 << true;
        QTest::newRow("wrong address") << M::WrongAddress << 0x11 << 1 << true;
        QTest::newRow("store refused") << M::StoreRefused << 0x25 << 2 << true;
        QTest::newRow("noise before the sync") << M::Noise << 0x36 << 15 << true;
        QTest::newRow("a reply split by a pause") << M::Split << 0x4A << 15 << true;
    }
    void aProcessGetsOverIt() { RunMisbehaving(); }
};

QTEST_MAIN(ModemFaultsTest)
#include "ModemFaultsTest.moc"
