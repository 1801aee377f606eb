// The local link engine in LCD keypad mode on any replies: identify texts of
// any length behind any count byte, short and long memory replies. The first
// byte chooses the state the engine waits in, the second the keypad number
// and the address of the transfer; the rest is cut into deliveries, each
// preceded by a shape byte and its length byte, and every delivery is
// followed by a tick. A shape byte with its low bit set makes the delivery a
// reply to the request just sent: its code first, and the checksum that its
// count byte asks for in place, so the steps get past the frame check. No
// step may read past a delivery, and the engine only ever sends whole
// requests of the known codes.
#include "config/CfgImage.h"
#include "link/LinkFrame.h"
#include "link/LocalEngine.h"
#include "QuietWindow.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int States[] = {300, 301, 302, 303, 304, 400, 401, 402, 403, 404, 405,
                          500, 501, 502, 503, 504, 505};

std::vector<std::uint8_t> Delivery(const LocalEngine& engine, bool asReply, const std::uint8_t* body,
                                   std::size_t length)
{
    std::vector<std::uint8_t> d;
    if (asReply)
        d.push_back(engine.frames().TxFrame[0] & 0x7F);
    d.insert(d.end(), body, body + length);
    if (asReply && d.size() >= 2) {
        const std::size_t at = std::size_t(d[1]) + 2;
        if (at < d.size())
            d[at] = FrameChecksum(d.data(), int(at));
    }
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    QuietWindow window;
    LocalLinkState state;
    LocalEngine engine(state, window);
    state.LinkMode = 4;
    state.LinkState = States[data[0] % std::size(States)];
    state.KeypadNumber = std::int8_t(data[1]) % 8;
    state.LinkAddress = data[1] * 8;
    std::size_t at = 2;
    while (at + 1 < size) {
        const bool asReply = data[at] & 1;
        const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
        const auto d = Delivery(engine, asReply, data + at + 2, length);
        engine.Comm321ReceiveData(d.data(), std::uint16_t(d.size()), LineReads{{0, LineClock::now()}});
        engine.Timer1Timer();
        window.Written(engine);
        at += 2 + length;
    }
    return 0;
}
