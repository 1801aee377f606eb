// The modem receive path on any bytes: chunks through the sync stripping, the
// completion by length or silence, the packet check, the decipher of read
// replies and the compare of every state that waits for an answer. The first
// byte chooses the state and the request's tag; the rest is cut into chunks,
// each preceded by its length byte and followed by ticks. Nothing may read
// past a reply, and every packet the engine sends must be well formed.
#include "link/ModemEngine.h"

#include <algorithm>

namespace {

// States that take an answer: the script's last position, the hello, and the
// replies of the access test, read, write, store, set clock and clock check.
constexpr int States[] = {2, 10, 41, 51, 61, 71, 81, 84};
constexpr std::uint8_t Commands[] = {0, 0, 0x11, 0x22, 0x36, 0x25, 0x45, 0x4A};

struct QuietWindow : ModemLinkWindow {
    void ShowModemStatus(const std::string&) override {}
    void SendModem(const std::uint8_t* data, int count) override
    {
        if (count >= 2 && data[0] == 'Z' && data[1] == 0xA5
            && !CheckModemPacket(ModemBytes(data + 2, data + count)))
            __builtin_trap();
    }
    void StartTimer(ModemTimerId) override {}
    void StopTimer(ModemTimerId) override {}
    void RefreshPages() override {}
    void EnableModemButtons(bool) override {}
    bool LineModemShown() const override { return false; }
    bool Confirm(const char*, const char*) override { return false; }
    void ShowWaitWindow() override {}
    void CloseWaitWindow() override {}
    void ShowFailure(const char*, const char*) override {}
    void ReportError(const std::string&) override {}
    void Beep() override {}
    LocalTime Now() const override { return {2026, 3, 5, 14, 7, 9}; }
    std::uint32_t TickCount() const override { return 0; }
    int Random(int) override { return 0; }
};

ModemScripts Scripts()
{
    ModemScripts s;
    for (auto& entry : s.ModemDialScript)
        entry = {"AT", "OK", 10};
    s.ModemDialScript[DialScriptConnectEntries - 1] = {"ATA", "CONNECT", 1200};
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const ModemScripts scripts = Scripts();
    QuietWindow window;
    ModemEngine engine(window);
    engine.Scripts = scripts;
    const std::size_t pick = data[0] % std::size(States);
    ModemLinkState& link = engine.Link;
    link.ModemState = States[pick];
    link.ModemProcess = 40;
    link.ModemPacketCmd = Commands[pick];
    link.ModemTag = data[0] >> 1;
    link.ModemBlockAddr = 1984;
    link.ModemSendFlags = pick == 0 ? ModemFlags::AwaitedCommand : ModemFlags::Packet;
    link.ModemStep = pick == 0 ? DialScriptConnectEntries : 0;
    engine.Transport.ModemExpected = pick == 0 ? "CONNECT" : "";
    engine.Transport.Modem321SendData({}, link.ModemSendFlags);
    engine.Transport.SetTimeOutTimer(200);

    std::size_t at = 1;
    while (at < size) {
        const std::size_t length = std::min<std::size_t>(data[at], size - at - 1);
        engine.Modem321ReceiveData(data + at + 1, std::uint16_t(length));
        for (int tick = 0; tick < 3; ++tick)
            engine.TimeOutTimer();
        engine.ModemTimerTimer();
        at += 1 + length;
    }
    return 0;
}
