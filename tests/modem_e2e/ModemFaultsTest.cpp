// The panel's replies spoilt once in ways the engine gets over, through the
// main window's real port: the process completes, and the modem is hung up
// at the end.
#include "ModemLinkFixture.h"

#include <optional>

using M = peers::ModemMisbehaviour;

namespace {

constexpr int ClockCheck = 0x4A;

// The longest silence between the chunks that brought the first reply to
// command; nothing when one chunk brought all of it.
std::optional<std::chrono::milliseconds> LongestPauseWithin(const std::vector<Delivery>& deliveries, int command)
{
    for (std::size_t i = 0; i < deliveries.size(); ++i) {
        const Bytes& b = deliveries[i].bytes;
        std::size_t at = 0;
        while (at + 3 < b.size() && !(b[at] == 'Z' && b[at + 1] == 0xA5 && b[at + 3] == command))
            ++at;
        if (at + 3 >= b.size())
            continue;
        // sync, length byte, and as many bytes as that counts
        const std::size_t whole = 3 + std::size_t(b[at + 2]);
        std::size_t missing = whole - std::min(whole, b.size() - at);
        if (missing == 0)
            return std::nullopt;
        std::chrono::milliseconds longest{0};
        for (std::size_t next = i + 1; next < deliveries.size() && missing > 0; ++next) {
            const auto pause = deliveries[next].at - deliveries[next - 1].at;
            longest = std::max(longest, std::chrono::duration_cast<std::chrono::milliseconds>(pause));
            missing -= std::min(missing, deliveries[next].bytes.size());
        }
        return longest;
    }
    return std::nullopt;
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
            f.Peer([](peers::ModemPeer& p) { p.SetSplitPause(std::chrono::milliseconds(200)); });
            RunMisbehaving(f, M::Split, ClockCheck, 15, true);
            if (QTest::currentTestFailed())
                return;
            const auto pause = LongestPauseWithin(f.deliveries, ClockCheck);
            if (pause && *pause < AnswerSilence * 9 / 10) {
                const auto requests = f.Peer([](peers::ModemPeer& p) { return p.Requests; });
                const auto accessTests = std::count_if(requests.begin(), requests.end(),
                                                       [](const peers::ModemRequest& r) { return r.command == 0x36; });
                QCOMPARE(int(accessTests), 1);
                return;
            }
        }
        QSKIP("in every try the line joined the parts of the split reply, or held the second back as long as "
              "the engine waits for more");
    }
};

QTEST_MAIN(ModemFaultsTest)
#include "ModemFaultsTest.moc"
