// velor-standin: our panel or LCD keypad stand-in, or a PC modem with a panel
// behind it, on a pseudo-terminal linked as a COM port of the device map, so
// that a person can try the programmer's processes without hardware. It runs until SIGINT or SIGTERM and then removes
// its link again.
#include "peers/KeypadStandIn.h"
#include "peers/ModemStandIn.h"
#include "peers/PanelStandIn.h"

#include "platform/WindowsDir.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Printed after the message by Fail and alone by --help or -h.
const char Usage[] =
    "usage: velor-standin [--keypad | --modem] [--port N] [--id TEXT] [--speed BPS]\n"
    "                     [--misbehave KIND[=HEX][:TIMES][@ADDRESS]]...\n"
    "                     [--access-code HEX] [--hello-at-once]\n"
    "                     [--partitions HEX] [--zones HEX] [--troubles HEX] [--outputs HEX]\n"
    "                     [--test-step PERCENT] [--test-fail N] [--test-wrong N[:TIMES]]\n"
    "\n"
    "Answers as a panel (or with --keypad as an LCD keypad) on a pseudo-terminal\n"
    "linked as COM port N (default 1) in <Windows directory>/dosdevices.\n"
    "  --id TEXT     the identification text (of a keypad: its first part)\n"
    "  --speed BPS   pace replies at BPS; by default at the speed the port set\n"
    "  --misbehave   spoil replies: silent, bad-checksum, split, wrong-code, noise,\n"
    "                hang-up, late (held back 700 ms and until a later request is\n"
    "                answered), lost (the request is neither carried out nor\n"
    "                answered), twice (sent once more 145 ms after the request\n"
    "                came) or no-echo (a read's reply with zeros where it echoes the\n"
    "                address, or no-echo=HEX with that constant of 4 hexadecimal\n"
    "                digits; goes with any other); the next TIMES of them (default\n"
    "                every one), only those to requests at ADDRESS when given\n"
    "The panel's live state, as hexadecimal bytes (fewer make a short reply):\n"
    "  --partitions  state and flags of each partition (1 disarmed, 2 armed)\n"
    "  --zones       two zones a byte (0 short, 1 normal, 2 violation, 3 tamper)\n"
    "  --troubles    the trouble flag bytes\n"
    "  --outputs     the output bits, output 1 in bit 0\n"
    "Its hardware tests:\n"
    "  --test-step   progress a running test makes per poll (default 50)\n"
    "  --test-fail   test N (1..14) fails instead of passing\n"
    "  --test-wrong  polls during test N name another test, TIMES of them\n"
    "                (default every one)\n"
    "With --modem, a PC modem that takes AT commands and dials a panel behind it:\n"
    "  --speed BPS   the telephone line's rate the panel's packets come at (default 300)\n"
    "  --access-code the panel's remote access code, 16 hexadecimal digits\n"
    "                (default 0000000000000000, as in a new configuration)\n"
    "  --hello-at-once  the panel's hello in the same write as the modem's CONNECT\n"
    "  --misbehave   busy, no-carrier, no-answer, no-hello, silent, bad-checksum,\n"
    "                wrong-tag, earlier-tag, wrong-address, store-refused, noise,\n"
    "                split or refuse-access; ADDRESS picks read and write requests\n";

// Filled by Parse. The defaults are COM1, pacing at whatever speed the port sets, an all-zero
// eight-byte access code and a wrong test number on every poll (-1). The two fault lists stay
// empty until ParseFaults has read faultSpecs.
struct Options {
    bool keypad = false;
    bool modem = false;
    std::vector<std::uint8_t> accessCode = std::vector<std::uint8_t>(8, 0);
    bool helloAtOnce = false;
    int port = 1;
    // In modem mode this sentinel is replaced by ModemPeer::LineRate, since there --speed is the
    // telephone line's rate.
    int speed = peers::LocalStandIn::FollowPort;
    std::string id;
    struct Fault {
        peers::Misbehaviour kind;
        int times;
        // -1 matches requests at any address.
        int address;
        std::uint16_t echo; // no-echo's constant
    };
    std::vector<Fault> faults;
    struct ModemFault {
        peers::ModemMisbehaviour kind;
        int times;
        int address;
    };
    std::vector<ModemFault> modemFaults;
    // Local and modem kinds are parsed by different name tables, and --modem may follow
    // --misbehave, so the text waits until all arguments are read.
    std::vector<std::string> faultSpecs; // --misbehave as given, read once the device is known
    std::map<std::uint8_t, std::vector<std::uint8_t>> status; // by poll code
    int testStep = peers::PanelStandIn::DefaultProgressStep;
    int testFail = 0;
    int testWrong = 0;
    int testWrongTimes = -1;
};

// Exit status 2 is for bad arguments; 1 is left for a failed link.
[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "velor-standin: %s\n\n%s", message.c_str(), Usage);
    std::exit(2);
}

// Base 0 accepts "16", "0x10" and octal "020". Both conditions must hold: "12abc" stops with used
// = 2 and fails, and a negative number fails. An exception from stoi, on text that is no number or
// out of range, falls through to Fail.
int Number(const std::string& text, const char* what)
{
    try {
        std::size_t used = 0;
        const int n = std::stoi(text, &used, 0);
        if (used == text.size() && n >= 0)
            return n;
    } catch (const std::exception&) {
    }
    Fail(std::string("not a number for ") + what + ": " + text);
}

// "01 00 02a0" or "0100,02A0": whole bytes in hexadecimal digits.
std::vector<std::uint8_t> HexBytes(const std::string& text, const char* what)
{
    // Spaces and commas are dropped first: "01 00 02a0" becomes "010002a0" and then the bytes 01
    // 00 02 A0. An empty text passes and gives no bytes.
    std::string digits;
    for (char c : text)
        if (c != ' ' && c != ',')
            digits += c;
    if (digits.size() % 2 != 0 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        Fail(std::string("not hexadecimal bytes for ") + what + ": " + text);
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(std::uint8_t(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

int TestNumber(const std::string& text, const char* what)
{
    const int n = Number(text, what);
    if (n < 1 || n > 14)
        Fail(std::string("the test is 1 to 14 for ") + what);
    return n;
}

// KIND[=VALUE][:TIMES][@ADDRESS] of --misbehave, into its kind, value (none
// when not given), times and address.
template <class Kind>
void ParseFault(const std::string& spec, std::optional<Kind> (*named)(const std::string&), Kind& kind,
                std::optional<std::string>& value, int& times, int& address)
{
    // Suffixes come off from the right in the order @, :, =, so they must be written in that
    // order. "no-echo=ABCD:3@1280" gives address 1280, times 3 and value "ABCD", but "silent@5:3"
    // fails because "5:3" is not a number. Without a suffix, times and address stay -1.
    std::string name = spec;
    times = -1;
    address = -1;
    if (const auto at = name.find('@'); at != std::string::npos) {
        address = Number(name.substr(at + 1), "--misbehave");
        name.resize(at);
    }
    if (const auto colon = name.find(':'); colon != std::string::npos) {
        times = Number(name.substr(colon + 1), "--misbehave");
        name.resize(colon);
    }
    if (const auto equals = name.find('='); equals != std::string::npos) {
        value = name.substr(equals + 1);
        name.resize(equals);
    }
    const auto found = named(name);
    if (!found)
        Fail("no such misbehaviour: " + name);
    kind = *found;
}

// The constant of no-echo=HEX: 4 hexadecimal digits, high byte first.
std::uint16_t EchoConstant(const std::string& text)
{
    // The length is checked before HexBytes because HexBytes skips spaces and commas. "AB CD" has
    // five characters and fails; "ABCD" gives 0xABCD.
    if (text.size() != 4)
        Fail("no-echo takes 4 hexadecimal digits: " + text);
    const std::vector<std::uint8_t> bytes = HexBytes(text, "no-echo");
    if (bytes.size() != 2)
        Fail("no-echo takes 4 hexadecimal digits: " + text);
    return std::uint16_t(bytes[0] << 8 | bytes[1]);
}

// Needs the final value of o.modem, so Parse calls it after the argument loop. Modem kinds never
// set takesValue, so any =VALUE with --modem fails, as it does for any local kind but no-echo. The
// {} leaves echo zero, so a plain no-echo puts zeros.
void ParseFaults(Options& o)
{
    for (const auto& spec : o.faultSpecs) {
        std::optional<std::string> value;
        bool takesValue = false;
        if (o.modem) {
            Options::ModemFault f{};
            ParseFault(spec, peers::ModemMisbehaviourNamed, f.kind, value, f.times, f.address);
            o.modemFaults.push_back(f);
        } else {
            Options::Fault f{};
            ParseFault(spec, peers::MisbehaviourNamed, f.kind, value, f.times, f.address);
            takesValue = f.kind == peers::Misbehaviour::NoEcho;
            if (value && takesValue)
                f.echo = EchoConstant(*value);
            o.faults.push_back(f);
        }
        if (value && !takesValue)
            Fail("only no-echo takes a value: " + spec);
    }
}

// value() steps i past the option's argument and fails at the end of the list. A repeated option
// overwrites the earlier one, except --misbehave, which accumulates.
Options Parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                Fail(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--keypad")
            o.keypad = true;
        else if (arg == "--modem")
            o.modem = true;
        else if (arg == "--access-code") {
            // The size counts bytes after HexBytes, so 16 digits with spaces or commas between
            // them also pass.
            o.accessCode = HexBytes(value(), "--access-code");
            if (o.accessCode.size() != 8)
                Fail("the access code is 16 hexadecimal digits");
        } else if (arg == "--hello-at-once")
            o.helloAtOnce = true;
        else if (arg == "--port")
            o.port = Number(value(), "--port");
        else if (arg == "--id")
            o.id = value();
        else if (arg == "--speed")
            o.speed = Number(value(), "--speed");
        else if (arg == "--misbehave")
            o.faultSpecs.push_back(value());
        else if (arg == "--partitions")
            o.status[0x0E] = HexBytes(value(), "--partitions");
        else if (arg == "--zones")
            o.status[0x13] = HexBytes(value(), "--zones");
        else if (arg == "--troubles")
            o.status[0x12] = HexBytes(value(), "--troubles");
        else if (arg == "--outputs")
            o.status[0x17] = HexBytes(value(), "--outputs");
        else if (arg == "--test-step")
            o.testStep = Number(value(), "--test-step");
        else if (arg == "--test-fail")
            o.testFail = TestNumber(value(), "--test-fail");
        else if (arg == "--test-wrong") {
            // TIMES comes off before the test number is checked. Without a colon, testWrongTimes
            // stays -1, every poll.
            std::string spec = value();
            if (const auto colon = spec.find(':'); colon != std::string::npos) {
                o.testWrongTimes = Number(spec.substr(colon + 1), "--test-wrong");
                spec.resize(colon);
            }
            o.testWrong = TestNumber(spec, "--test-wrong");
        }
        else if (arg == "--help" || arg == "-h")
            std::printf("%s", Usage), std::exit(0);
        else
            Fail("unknown argument " + arg);
    }
    // Checked after the loop, so these checks do not depend on the order of the options.
    if (o.port < 1 || o.port > 8)
        Fail("the port is COM1 to COM8");
    if (o.keypad && o.modem)
        Fail("--keypad and --modem exclude each other");
    ParseFaults(o);
    return o;
}

// Each byte becomes " %02X", a leading space and two digits, which with the NUL exactly fills
// b[4].
std::string Hex(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    char b[4];
    for (auto byte : bytes) {
        std::snprintf(b, sizeof b, " %02X", byte);
        text += b;
    }
    return text;
}

// Lost is checked before the empty reply because a lost request has no reply either, yet is
// reported as lost. A request without an address (-1) prints none.
void Print(const peers::Request& request, const std::vector<std::uint8_t>& reply,
           std::optional<peers::Misbehaviour> fault)
{
    std::printf("<-%s", Hex(request.frame).c_str());
    if (request.address >= 0)
        std::printf("   (address %d)", request.address);
    std::printf("\n");
    if (fault == peers::Misbehaviour::Lost)
        std::printf("   lost: neither carried out nor answered\n");
    else if (reply.empty())
        std::printf("   no reply\n");
    else if (fault)
        std::printf("->%s   misbehaving: %s\n", Hex(reply).c_str(), peers::MisbehaviourName(*fault));
    else
        std::printf("->%s\n", Hex(reply).c_str());
    std::fflush(stdout);
}

// What a person finds in the keypad when they read it: a name in every slot
// (zones, users, partitions, outputs) and the keypad's default options.
std::vector<std::uint8_t> SampleKeypadMemory()
{
    // Sixteen-byte slots follow one another: 24 zones, 24 users, 8 partitions and 8 outputs, 64
    // slots or 1024 bytes. Each name is at most 11 characters ("Partition 8"), so the zero fill
    // ends it within its slot.
    std::vector<std::uint8_t> memory(peers::KeypadStandIn::MemorySize, 0);
    const struct {
        const char* word;
        int count;
    } groups[] = {{"Zone ", 24}, {"User ", 24}, {"Partition ", 8}, {"Output ", 8}};
    auto slot = memory.begin();
    for (const auto& g : groups) {
        for (int i = 1; i <= g.count; ++i, slot += 16) {
            const std::string name = g.word + std::to_string(i);
            std::copy(name.begin(), name.end(), slot);
        }
    }
    memory[2046] = 0xA0;
    memory[2047] = 0xFE;
    return memory;
}

// Only a non-empty --id replaces the built-in text. The test settings are always passed on; left
// unset, they equal the panel's own defaults (step 50, no failing test, no wrong test).
std::unique_ptr<peers::LocalStandIn> MakeDevice(const Options& o)
{
    if (o.keypad) {
        auto keypad = std::make_unique<peers::KeypadStandIn>(o.speed);
        if (!o.id.empty())
            keypad->SetIdText(0, o.id);
        keypad->SetMemory(0, SampleKeypadMemory());
        return keypad;
    }
    auto panel = std::make_unique<peers::PanelStandIn>(o.speed);
    if (!o.id.empty())
        panel->SetIdText(o.id);
    for (const auto& [code, payload] : o.status)
        panel->SetStatusReply(code, payload);
    panel->SetTestProgressStep(o.testStep);
    panel->SetFailingTest(o.testFail);
    panel->SetWrongTestNumber(o.testWrong, o.testWrongTimes);
    return panel;
}

// Links COM `port` to the stand-in's line; false, and said so, when it cannot.
bool Link(int port, const std::string& slave)
{
    if (peers::LinkComPort(port, slave))
        return true;
    std::fprintf(stderr, "velor-standin: cannot link COM%d: %s/dosdevices/com%d is taken or cannot be made\n", port,
                 platform::WindowsDirectory().c_str(), port);
    return false;
}

// The modem with its panel, until SIGINT or SIGTERM.
int RunModem(const Options& o, sigset_t& stop)
{
    // FollowPort has no meaning for the modem, so its default becomes ModemPeer::LineRate.
    const int lineRate = o.speed == peers::LocalStandIn::FollowPort ? peers::ModemPeer::LineRate : o.speed;
    peers::ModemStandIn modem(lineRate);
    if (!Link(o.port, modem.SlavePath()))
        return 1;
    // Parse guarantees eight access-code bytes, so the copy fills code exactly. A fault without an
    // address gets an empty match.
    modem.With([&](peers::ModemPeer& p) {
        std::array<std::uint8_t, 8> code;
        std::copy(o.accessCode.begin(), o.accessCode.end(), code.begin());
        p.SetAccessCode(code);
        p.SetHelloAtOnce(o.helloAtOnce);
        for (const auto& f : o.modemFaults) {
            peers::ModemRequestMatch when;
            if (f.address >= 0)
                when = [address = f.address](const peers::ModemRequest& r) { return r.address == address; };
            p.Misbehave(f.kind, f.times, when);
        }
        // Flushed after each line so the log shows at once even when stdout is a pipe.
        p.Log = [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        };
    });
    std::printf("Modem stand-in on %s, linked as COM%d (%s/dosdevices/com%d); the panel's line runs at %d bps\n",
                modem.SlavePath().c_str(), o.port, platform::WindowsDirectory().c_str(), o.port, lineRate);
    std::printf("In the programmer choose COM%d as the modem port (F6), or set Modem=%d and PhoneTab=1 in the\n"
                "section [Communication] of %s before it starts; the modem\n"
                "sub-page of the telephone line page starts the processes. Ctrl+C ends the stand-in.\n",
                o.port, o.port, platform::ProfilePath("q_link.ini").c_str());
    std::fflush(stdout);
    int signal = 0;
    // SIGINT and SIGTERM are blocked in every thread, so they wait here instead of ending the
    // process. The link is removed before the modem is destroyed on return.
    sigwait(&stop, &signal);
    peers::UnlinkComPort(o.port, modem.SlavePath());
    std::printf("stopped; COM%d unlinked\n", o.port);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const Options o = Parse(argc, argv);

    // The device's thread must not take the signals: the main thread waits
    // for them, so that the link is removed on the way out.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    // Threads inherit the signal mask when created, so this must come before any device or modem
    // exists.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    if (o.modem)
        return RunModem(o, stop);

    // Made before linking because the link's target is the device's slave path.
    auto device = MakeDevice(o);
    const std::string slave = device->SlavePath();
    if (!Link(o.port, slave))
        return 1;
    // Misbehaviours are installed in the order they were given on the command line.
    for (const auto& f : o.faults) {
        peers::RequestMatch when;
        if (f.address >= 0)
            when = [address = f.address](const peers::Request& r) { return r.address == address; };
        device->Misbehave(f.kind, f.times, when, f.echo);
    }
    device->SetWatcher(Print);

    std::printf("%s stand-in on %s, linked as COM%d (%s/dosdevices/com%d)\n", o.keypad ? "LCD keypad" : "Panel",
                slave.c_str(), o.port, platform::WindowsDirectory().c_str(), o.port);
    std::printf("In the programmer choose COM%d as the local port (F5), or set Local=%d in the section\n"
                "[Communication] of %s before it starts. Ctrl+C ends the stand-in.\n",
                o.port, o.port, platform::ProfilePath("q_link.ini").c_str());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stop, &signal);
    // The device, with its thread and line, goes away before the link is removed.
    device.reset();
    peers::UnlinkComPort(o.port, slave);
    std::printf("stopped; COM%d unlinked\n", o.port);
    return 0;
}
