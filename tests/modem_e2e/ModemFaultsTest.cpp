// The panel's replies spoilt once in ways the engine gets over, through the
// main window's real port: the process completes, and the modem is hung up
// at the end.
#include "ModemLinkFixture.h"

#include "support/QtTestMain.h"

#include <algorithm>
#include <vector>

using M = peers::ModemMisbehaviour;

namespace {

constexpr int ClockCheck = 0x4A;
constexpr std::chrono::milliseconds SplitPause{200};

// The chunks, from the one that holds the start of the first reply to
// command up to the one that completes it (deliveries of the port, or writes
// of the stand-in); none when no chunk holds that start.
template <class Chunk> std::vector<const Chunk*> ReplyChunks(const std::vector<Chunk>& chunks, int command)
{
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const Bytes& b = chunks[i].bytes;
        for (std::size_t at = 0; at + 3 < b.size(); ++at) {
            if (b[at] != 'Z' || b[at + 1] != 0xA5 || b[at + 3] != command)
                continue;
            // sync, length byte, and as many bytes as that counts
            std::size_t missing = 3 + std::size_t(b[at + 2]), from = at;
            std::vector<const Chunk*> reply;
            for (std::size_t j = i; j < chunks.size() && missing > 0; ++j, from = 0) {
                reply.push_back(&chunks[j]);
                missing -= std::min(missing, chunks[j].bytes.size() - from);
            }
            return reply;
        }
    }
    return {};
}

} // namespace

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
    }
    void aProcessGetsOverIt() { RunMisbehaving(); }

    // A reply in two parts 200 ms apart: the port ends a chunk within that
    // pause, but the engine takes an answer as it stands only after 8 ticks
    // (400 ms here) without a chunk, so it takes the reply whole and asks for
    // no second access test. A try in which the line joined the parts, or
    // held the second back until the engine had taken the first alone as a
    // bad reply, cannot show that; the process succeeds all the same, and
    // another try follows.
    void aReplySplitByAPauseIsTakenWhole()
    {
        for (int i = 0; i < Tries; ++i) {
            ModemLinkFixture f;
            f.Peer([](peers::ModemPeer& p) { p.SetSplitPause(SplitPause); });
            RunMisbehaving(f, M::Split, ClockCheck, 15, true);
            if (QTest::currentTestFailed())
                return;
            const auto written = f.modem->Writes();
            const auto parts = ReplyChunks(written, ClockCheck);
            QCOMPARE(parts.size(), 2u);
            QVERIFY(parts[1]->began - parts[0]->returned >= SplitPause);
            // The try decides when the port delivered the parts apart, each
            // less than 8 ticks after the one before (less a tenth, for a
            // timer that fires a little early): the eighth tick after a chunk
            // comes no sooner, however the ticks before it were held up, so
            // none can have ended the answer between them.
            const auto chunks = ReplyChunks(f.deliveries, ClockCheck);
            bool decides = chunks.size() > 1;
            for (std::size_t c = 1; c < chunks.size(); ++c)
                decides = decides && chunks[c]->at - chunks[c - 1]->at < AnswerSilence * 9 / 10;
            if (decides) {
                const auto requests = f.Peer([](peers::ModemPeer& p) { return p.Requests; });
                const auto accessTests = std::count_if(requests.begin(), requests.end(),
                                                       [](const peers::ModemRequest& r) { return r.command == 0x36; });
                QCOMPARE(int(accessTests), 1);
                return;
            }
        }
        VELOR_QSKIP("in every try the line joined the parts the stand-in wrote 200 ms apart, or held the second back "
                    "as long as the engine waits for more");
    }
};

VELOR_QTEST_MAIN(ModemFaultsTest)
#include "ModemFaultsTest.moc"
