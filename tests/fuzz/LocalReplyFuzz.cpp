// The local link engine on any deliveries. The first byte chooses the state
// the engine waits in and the mode; the rest is cut into deliveries, each
// preceded by its length byte, and every delivery is followed by a tick. No
// step may read past a delivery, and the engine only ever sends whole
// requests of the known codes.
#include "config/CfgImage.h"
#include "link/LinkFrame.h"
#include "link/LocalEngine.h"
#include "QuietWindow.h"

#include <algorithm>

namespace {

// The states that look at a reply, by mode: programming, the status view
// and the hardware test (with a run under way, so a test's states are
// reached too).
constexpr struct {
    int mode, state;
} Waits[] = {{3, 1},   {3, 2},   {3, 101}, {3, 102}, {3, 201}, {3, 211}, {3, 202},  {3, 203},
             {3, 213}, {3, 601}, {3, 701}, {3, 702}, {3, 1201}, {3, 1211}, {3, 1202}, {6, 801},
             {6, 802}, {6, 803}, {6, 804}, {0, 1},  {0, 2},   {0, 11},  {0, 12},   {0, 901},  {0, 902}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    QuietWindow window;
    LocalLinkState state;
    LocalEngine engine(state, window);
    const auto& wait = Waits[data[0] % std::size(Waits)];
    state.LinkMode = wait.mode;
    state.LinkState = wait.state;
    state.LinkStep = 10;
    state.LinkAddress = 512;
    std::size_t at = 1;
    while (at < size) {
        const std::size_t length = std::min<std::size_t>(data[at], size - at - 1);
        engine.Comm321ReceiveData(data + at + 1, std::uint16_t(length), LineReads{{0, LineClock::now()}});
        engine.Timer1Timer();
        window.Written(engine);
        at += 1 + length;
    }
    return 0;
}
