// The local link engine on any deliveries. The first byte chooses the state
// the engine waits in and the mode; the rest is cut into deliveries, each
// preceded by its length byte, and every delivery is followed by a tick. No
// step may read past a delivery, and the engine only ever sends whole
// requests of the known codes.
#include "config/CfgImage.h"
#include "link/LinkFrame.h"
#include "link/LocalEngine.h"

#include <algorithm>

namespace {

// States that look at a reply, and two modes that take deliveries without
// running panel steps yet.
constexpr int States[] = {1, 2, 101, 102, 201, 211, 202, 203, 213, 601, 701, 702, 1201, 1211, 1202};

struct QuietWindow : LocalLinkWindow {
    void ShowLinkStatus(const std::string&) override {}
    void RefreshPages() override {}
    void ResetLinkSelector() override {}
    int LogLineCount() const override { return lines; }
    void ClearLog() override { lines = 0; }
    void AddLogLine(const std::string&) override { ++lines; }
    void SendLocal(const std::uint8_t* data, int count) override
    {
        if (count < 3 || !FindTemplate(data[0] & 0x7F) || data[1] + 3 != count
            || data[count - 1] != FrameChecksum(data, count - 1))
            __builtin_trap();
    }
    LocalTime Now() const override { return {2026, 3, 5, 14, 7, 9}; }
    int lines = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    QuietWindow window;
    LocalLinkState state;
    LocalEngine engine(state, window);
    const int pick = data[0] % (std::size(States) + 2);
    state.LinkMode = pick < int(std::size(States)) ? 3 : pick == int(std::size(States)) ? 0 : 6;
    state.LinkState = pick < int(std::size(States)) ? States[pick] : 0;
    state.LinkAddress = 512;
    std::size_t at = 1;
    while (at < size) {
        const std::size_t length = std::min<std::size_t>(data[at], size - at - 1);
        engine.Comm321ReceiveData(data + at + 1, std::uint16_t(length));
        engine.Timer1Timer();
        at += 1 + length;
    }
    return 0;
}
