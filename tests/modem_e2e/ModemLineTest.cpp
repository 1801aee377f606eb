// The telephone line through the main window's real port: a busy or dead
// line is dialled again; a panel that sends no hello, gives no reply or
// refuses the access test ends the process after its 20 s (10 s here) with
// its failure message; a hello right behind CONNECT is heard. The modem is
// hung up at the end.
#include "ModemLinkFixture.h"

#include "support/QtTestMain.h"

using M = peers::ModemMisbehaviour;

class ModemLineTest : public QObject {
    Q_OBJECT

private slots:
    void aProcessCompletesOrEndsWithItsFailureMessage_data()
    {
        MisbehaviourColumns();
        QTest::newRow("busy") << M::Busy << -1 << 15 << true;
        QTest::newRow("no carrier") << M::NoCarrier << -1 << 15 << true;
        QTest::newRow("no hello") << M::NoHello << -1 << 15 << false;
        QTest::newRow("silence") << M::Silent << 0x45 << 15 << false;
        QTest::newRow("refused access test") << M::RefuseAccess << 0x36 << 2 << false;
    }
    void aProcessCompletesOrEndsWithItsFailureMessage() { RunMisbehaving(); }

    // A panel that sends its hello in the same chunk as the modem's CONNECT
    // is heard. A try in which the line delivered them apart cannot show that
    // (the hello is heard all the same), and another follows.
    void aHelloAtOnceIsHeard()
    {
        for (int i = 0; i < Tries; ++i) {
            ModemLinkFixture f;
            f.ShortScript();
            f.Peer([](peers::ModemPeer& p) { p.SetHelloAtOnce(true); });
            QCOMPARE(f.Run(f.phone->BitBtn15).size(), 1); // the question alone
            QCOMPARE(f.Peer([](peers::ModemPeer& p) { return p.ClockSetCount; }), 1);
            QVERIFY(f.HungUp());
            // the stand-in wrote the hello right behind CONNECT
            const auto written = f.modem->Writes();
            const auto connect = std::find_if(written.begin(), written.end(), [](const auto& w) {
                return Holds(w.bytes, Text("CONNECT"));
            });
            QVERIFY(connect != written.end() && connect + 1 != written.end());
            QVERIFY(Holds((connect + 1)->bytes, {'Z', 0xA5}));
            QCOMPARE((connect + 1)->pause.count(), 0);
            if (std::any_of(f.deliveries.begin(), f.deliveries.end(), [](const Delivery& d) {
                    return Holds(d.bytes, Text("CONNECT")) && Holds(d.bytes, {'Z', 0xA5});
                }))
                return;
        }
        VELOR_QSKIP("in every try the line delivered apart the CONNECT and hello the stand-in wrote back to back");
    }
};

VELOR_QTEST_MAIN(ModemLineTest)
#include "ModemLineTest.moc"
