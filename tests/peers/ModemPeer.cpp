/*
 * Plays a dial-up modem with the panel behind it, fed by Take and answering with PeerOutput
 * entries, each a pause, bytes and a flag set for packets. In command mode, bytes build a line
 * that RunCommand reads as an AT command, and a connecting command enters data mode and queues the
 * hello. In data mode, TakeDataBytes frames packets after a sync, HandlePacket checks and logs
 * them, Answer carries them out and Reply frames the answer. Memory transfers need a passed access
 * test first, and writes stay in Staged until a store copies them into Memory.
 */
#include "peers/ModemPeer.h"

#include "config/AccessSettings.h"
#include "config/Cipher.h"
#include "config/MemoryMap.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace peers {

namespace {

// Every packet starts with these two bytes; a 'Z' on its own does not start one.
constexpr std::uint8_t Sync[] = {'Z', 0xA5};
constexpr std::uint8_t ReplyBit = 0x80;
// Memory transfers and the access challenge carry this many bytes after a two-byte address, worked
// as eight 8-byte blocks.
constexpr std::size_t PayloadSize = 64;
// While no sync is found, up to this many bytes are kept; past this, all but the last two are
// dropped.
constexpr std::size_t PendingLimit = 1024;
// Modem messages and line noise, with a lone "Z" that is no sync.
const std::vector<std::uint8_t> NoiseBytes = {'\r', '\n', 0x55, 0x00, 0xFF, 'Z', 0x17, 0x86};

const struct {
    ModemMisbehaviour kind;
    const char* name;
} Names[] = {
    {ModemMisbehaviour::Busy, "busy"},
    {ModemMisbehaviour::NoCarrier, "no-carrier"},
    {ModemMisbehaviour::NoAnswer, "no-answer"},
    {ModemMisbehaviour::NoHello, "no-hello"},
    {ModemMisbehaviour::Silent, "silent"},
    {ModemMisbehaviour::BadChecksum, "bad-checksum"},
    {ModemMisbehaviour::WrongTag, "wrong-tag"},
    {ModemMisbehaviour::EarlierTag, "earlier-tag"},
    {ModemMisbehaviour::WrongAddress, "wrong-address"},
    {ModemMisbehaviour::StoreRefused, "store-refused"},
    {ModemMisbehaviour::Noise, "noise"},
    {ModemMisbehaviour::Split, "split"},
    {ModemMisbehaviour::RefuseAccess, "refuse-access"},
};

// The panel's own packet sum: every byte from the length byte on, less the 2
// that the length gained for the checksum.
std::uint16_t Sum(const std::vector<std::uint8_t>& held, std::size_t count)
{
    unsigned sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += held[i];
    return std::uint16_t(sum - 2);
}

// The length byte counts command, tag, data and the two sum bytes, but not itself or the sync.
// Packet(0x00, 0x80, {0x00}) sums 0x05 0x00 0x80 0x00 to 0x85, less 2 is 0x0083, giving 'Z' 0xA5
// 0x05 0x00 0x80 0x00 0x00 0x83.
std::vector<std::uint8_t> Packet(std::uint8_t command, std::uint8_t tag, const std::vector<std::uint8_t>& data)
{
    // byte by byte: GCC 12 at -O3 wrongly reports a range insert here as out of bounds
    std::vector<std::uint8_t> held{std::uint8_t(data.size() + 4), command, tag};
    for (const std::uint8_t byte : data)
        held.push_back(byte);
    const std::uint16_t sum = Sum(held, held.size());
    held.push_back(std::uint8_t(sum >> 8));
    held.push_back(std::uint8_t(sum));
    std::vector<std::uint8_t> wire(std::begin(Sync), std::end(Sync));
    for (const std::uint8_t byte : held)
        wire.push_back(byte);
    return wire;
}

// Reads four bytes as a big-endian 32-bit word.
std::uint32_t Word(const std::uint8_t* p) { return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

std::string Upper(std::string text)
{
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Hex(int value, int digits)
{
    char b[16];
    std::snprintf(b, sizeof b, "0x%0*X", digits, value);
    return b;
}

// Only these two commands carry an address in their first two data bytes.
bool HasAddress(std::uint8_t command) { return command == 0x11 || command == 0x22; }

} // namespace

const char* ModemMisbehaviourName(ModemMisbehaviour kind)
{
    for (const auto& n : Names)
        if (n.kind == kind)
            return n.name;
    return "?";
}

std::optional<ModemMisbehaviour> ModemMisbehaviourNamed(const std::string& name)
{
    for (const auto& n : Names)
        if (name == n.name)
            return n.kind;
    return std::nullopt;
}

ModemPeer::ModemPeer() : Memory(MemorySize), RoundConstant(DefaultRoundConstant) {}

void ModemPeer::SetAccessCode(const std::array<std::uint8_t, 8>& code)
{
    // The access code lives in Memory, so a store that covers its bytes replaces it, and the next
    // access test uses the new code.
    std::copy(code.begin(), code.end(), Memory.begin() + mm::RemoteAccessCode);
}

void ModemPeer::Misbehave(ModemMisbehaviour kind, int times, ModemRequestMatch when)
{
    Rules.push_back({kind, times, std::move(when)});
}

std::optional<ModemMisbehaviour> ModemPeer::TakeMisbehaviour(const ModemRequest& request,
                                                             const std::vector<ModemMisbehaviour>& kinds)
{
    // Only rules of a kind this stage can apply are looked at, in the order given, and a rule
    // whose when rejects the request stays for a later one.
    for (auto it = Rules.begin(); it != Rules.end(); ++it) {
        if (std::find(kinds.begin(), kinds.end(), it->kind) == kinds.end() || (it->when && !it->when(request)))
            continue;
        const ModemMisbehaviour kind = it->kind;
        // Positive counts run down and the rule goes at zero; the loop returns at once, so the
        // erased iterator is not touched again.
        if (it->times > 0 && --it->times == 0)
            Rules.erase(it);
        return kind;
    }
    return std::nullopt;
}

void ModemPeer::Say(const std::string& text, std::vector<PeerOutput>& out, std::chrono::milliseconds pause)
{
    if (Log)
        Log("-> " + text);
    // Modem text goes out between CR LF pairs, with the packet flag clear.
    const std::string wire = "\r\n" + text + "\r\n";
    out.push_back({pause, std::vector<std::uint8_t>(wire.begin(), wire.end()), false});
}

std::vector<PeerOutput> ModemPeer::Take(const std::vector<std::uint8_t>& bytes)
{
    std::vector<PeerOutput> out;
    // The mode is checked per byte, so bytes after the CR of a connecting command in the same
    // chunk are already taken as data.
    for (std::uint8_t b : bytes) {
        if (DataMode) {
            Pending.push_back(b);
            TakeDataBytes(out);
        } else {
            TakeCommandByte(b, out);
        }
    }
    return out;
}

// --- the modem

void ModemPeer::TakeCommandByte(std::uint8_t byte, std::vector<PeerOutput>& out)
{
    // A line runs until CR. LF is dropped and characters past 256 are ignored, though the command
    // still runs on the CR.
    if (byte == '\r') {
        RunCommand(Line, out);
        Line.clear();
    } else if (byte != '\n' && Line.size() < 256) {
        Line += char(byte);
    }
}

// A command starts at "AT" wherever it stands in the line, as modems look for it.
void ModemPeer::RunCommand(const std::string& line, std::vector<PeerOutput>& out)
{
    // Upper keeps the length, so the position found in the copy marks the same character in line.
    // A line without AT gets no reply.
    const std::size_t at = Upper(line).find("AT");
    if (at == std::string::npos)
        return;
    const std::string command = Upper(line.substr(at));
    Commands.push_back(line.substr(at));
    if (Log)
        Log("<- " + line.substr(at));
    // A dial ending in ';' only records the dial and answers OK, staying in command mode.
    if (command.rfind("ATD", 0) == 0 && !command.empty() && command.back() == ';') {
        Dialled = true;
        Say("OK", out);
    } else if (command.rfind("ATD", 0) == 0 || command == "ATA") {
        Connect(out);
    } else if (command == "ATH1") {
        Say("OK", out);
    } else if (command.rfind("ATH", 0) == 0) {
        HangUp();
        Say("OK", out);
    } else if (command.rfind("ATI", 0) == 0) {
        Say("VELOR modem stand-in", out);
        Say("OK", out);
    } else {
        Say("OK", out);
    }
}

void ModemPeer::Connect(std::vector<PeerOutput>& out)
{
    Dialled = false;
    // Connect rules are matched against an empty request, so a when that looks at commands or tags
    // sees default values.
    const auto fault =
        TakeMisbehaviour({}, {ModemMisbehaviour::Busy, ModemMisbehaviour::NoCarrier, ModemMisbehaviour::NoAnswer});
    // With NoAnswer nothing goes out at all, neither text nor hello.
    if (fault == ModemMisbehaviour::NoAnswer) {
        if (Log)
            Log("   ringing, no answer (misbehaving)");
        return;
    }
    if (fault) {
        Say(*fault == ModemMisbehaviour::Busy ? "BUSY" : "NO CARRIER", out);
        return;
    }
    // A new connection forgets the access test and the bytes pending from before, and stages
    // writes afresh from the committed memory.
    Connected = DataMode = true;
    ++ConnectCount;
    AccessPassed = false;
    Staged = Memory;
    Pending.clear();
    Say("CONNECT 300", out);
    // With NoHello the line is connected in data mode, but no hello is sent.
    if (TakeMisbehaviour({}, {ModemMisbehaviour::NoHello})) {
        if (Log)
            Log("   no hello (misbehaving)");
        return;
    }
    ++HelloCount;
    if (Log)
        Log("-> hello");
    out.push_back({HelloAtOnce ? std::chrono::milliseconds(0) : HelloPause, Packet(0x00, 0x80, {0x00}), true});
}

void ModemPeer::HangUp()
{
    // Dialled is left as it was, and staged writes that were never stored are replaced at the next
    // Connect.
    Connected = DataMode = false;
    AccessPassed = false;
    Pending.clear();
}

// Connected: packets go to the panel; the escape text, when no packet is under
// way, returns the modem to command mode.
void ModemPeer::TakeDataBytes(std::vector<PeerOutput>& out)
{
    // This runs after every byte, so each call finds at most one escape or packet.
    const auto sync = std::search(Pending.begin(), Pending.end(), std::begin(Sync), std::end(Sync));
    const std::string escape = "+++";
    const auto plus = std::search(Pending.begin(), Pending.end(), escape.begin(), escape.end());
    // The escape counts only ahead of any sync, so '+++' inside a packet being received is not
    // taken as one.
    if (plus != Pending.end() && plus < sync) {
        Pending.clear();
        DataMode = false;
        Commands.push_back(escape);
        if (Log)
            Log("<- " + escape);
        Say("OK", out);
        return;
    }
    if (sync == Pending.end()) {
        if (Pending.size() > PendingLimit)
            Pending.erase(Pending.begin(), Pending.end() - 2);
        return;
    }
    Pending.erase(Pending.begin(), sync);
    if (Pending.size() < 3)
        return;
    const std::size_t length = Pending[2];
    // A length below 2 or over 250 is no packet, so the two sync bytes go and the search starts
    // again after them.
    if (length < 2 || length > 250) {
        Pending.erase(Pending.begin(), Pending.begin() + 2);
        return;
    }
    // The length byte and the length bytes after it must all have come; held takes these length +
    // 1 bytes without the sync.
    if (Pending.size() < 2 + length + 1)
        return;
    std::vector<std::uint8_t> held(Pending.begin() + 2, Pending.begin() + 2 + std::ptrdiff_t(length) + 1);
    Pending.erase(Pending.begin(), Pending.begin() + 2 + std::ptrdiff_t(length) + 1);
    HandlePacket(held, out);
}

// --- the panel

void ModemPeer::Cipher(std::uint8_t* payload, bool encipher) const
{
    const CipherKey key{RoundConstant, SessionKey};
    // Enciphers or deciphers the 64 bytes in place, 8 at a time, with the session key set by the
    // last passed access test.
    for (std::size_t at = 0; at < PayloadSize; at += 8)
        encipher ? EncipherBlock(payload + at, key) : DecipherBlock(payload + at, key);
}

// The challenge deciphered with the key of the panel's access code must carry
// relation bytes that fit its handshake bytes; those become the connection key.
bool ModemPeer::PassAccessTest(std::vector<std::uint8_t>& payload)
{
    const std::uint8_t* code = Memory.data() + mm::RemoteAccessCode;
    const std::uint32_t k1 = Word(code), k3 = Word(code + 4);
    // The key comes from the two big-endian words of the 8-byte access code and the round
    // constant.
    const CipherKey accessKey{RoundConstant, {k1, k1 ^ RoundConstant, k3, k3 ^ RoundConstant}};
    for (std::size_t at = 0; at < PayloadSize; at += 8)
        DecipherBlock(payload.data() + at, accessKey);
    // Bytes 0 to 7 are a and bytes 8 to 15 are b, and each of the six relations fills 8 bytes from
    // 16 on, one per column k. For a = 0x10 and b = 0x03 the relations are 0x13, 0x0D, 0x13, 0x13,
    // 0x00, 0xF3.
    for (int k = 0; k < 8; ++k) {
        const std::uint8_t a = payload[std::size_t(k)], b = payload[std::size_t(k + 8)];
        const std::uint8_t expected[6] = {std::uint8_t(a + b), std::uint8_t(a - b), std::uint8_t(a ^ b),
                                          std::uint8_t(a | b), std::uint8_t(a & b), std::uint8_t(b - a)};
        for (int r = 0; r < 6; ++r)
            if (payload[std::size_t(16 + 8 * r + k)] != expected[r])
                return false;
    }
    // Only on a full match do the first 16 deciphered bytes become the session key; on a failure
    // the key is kept, though the payload is deciphered all the same.
    for (int w = 0; w < 4; ++w)
        SessionKey[std::size_t(w)] = Word(payload.data() + 4 * w);
    return true;
}

void ModemPeer::HandlePacket(const std::vector<std::uint8_t>& held, std::vector<PeerOutput>& out)
{
    const std::size_t length = held[0];
    // length counts the bytes after the length byte, so the sum covers held[0] to held[length -
    // 2], and its bytes sit at held[length - 1] and held[length].
    const std::uint16_t sum = Sum(held, length - 1);
    if (length < 4 || held[length - 1] != std::uint8_t(sum >> 8) || held[length] != std::uint8_t(sum)) {
        if (Log)
            Log("<- packet with a bad checksum, dropped");
        return;
    }
    ModemRequest request;
    request.command = held[1];
    request.tag = held[2];
    request.data.assign(held.begin() + 3, held.begin() + std::ptrdiff_t(length) - 1);
    // A command that carries an address but has fewer than two data bytes gets no address, which
    // the read and write checks refuse.
    if (HasAddress(request.command) && request.data.size() >= 2)
        request.address = request.data[0] << 8 | request.data[1];

    bool refused = false;
    const auto reply = Answer(request, refused);
    // Every packet with a good sum is logged, answered or not. It is logged before Reply, so
    // OtherTag and EarlierTagOf find it last.
    Requests.push_back(request);
    if (Log)
        Log("<- " + Hex(request.command, 2) + " tag " + Hex(request.tag, 2)
            + (request.address >= 0 ? " address " + std::to_string(request.address) : std::string())
            + (refused ? ", refused" : reply ? std::string() : ", no reply"));
    if (reply)
        Reply(request, *reply, out);
}

std::optional<std::vector<std::uint8_t>> ModemPeer::Answer(ModemRequest& request, bool& refused)
{
    auto& data = request.data;
    // Two address bytes then 64 payload bytes; shorter data refuses the access test and a write.
    const bool carriesPayload = data.size() >= 2 + PayloadSize;
    switch (request.command) {
    case 0x36:
        refused = !carriesPayload;
        if (!refused) {
            std::vector<std::uint8_t> payload(data.begin() + 2, data.begin() + 2 + PayloadSize);
            // A RefuseAccess rule cuts the test short, so the payload stays enciphered and the
            // session key unchanged.
            refused = TakeMisbehaviour(request, {ModemMisbehaviour::RefuseAccess}) || !PassAccessTest(payload);
            // The payload goes back into the logged request, deciphered whenever the test ran.
            std::copy(payload.begin(), payload.end(), data.begin() + 2);
        }
        // A refused test also withdraws any access passed before.
        AccessPassed = !refused;
        if (refused)
            return std::nullopt;
        return std::vector<std::uint8_t>{};
    // This command ends access and gets no reply.
    case 0x39:
        AccessPassed = false;
        return std::nullopt;
    default: break;
    }
    // Every other command goes unanswered without access.
    if (!AccessPassed)
        return std::nullopt;
    const int address = request.address;
    switch (request.command) {
    case 0x11: {
        // The block must lie wholly in memory, and address >= 0 also means the two address bytes
        // exist.
        if (address < 0 || address + int(PayloadSize) > MemorySize)
            return std::nullopt;
        std::vector<std::uint8_t> reply{data[0], data[1]};
        // Reads come from the committed Memory, so staged writes not yet stored are not seen.
        reply.insert(reply.end(), Memory.begin() + address, Memory.begin() + address + PayloadSize);
        Cipher(reply.data() + 2, true);
        return reply;
    }
    case 0x22:
        if (!carriesPayload || address < 0 || address + int(PayloadSize) > MemorySize)
            return std::nullopt;
        // The data is deciphered inside the request, so the logged request holds plain bytes, and
        // the reply echoes only the address.
        Cipher(data.data() + 2, false);
        std::copy(data.begin() + 2, data.begin() + 2 + PayloadSize, Staged.begin() + address);
        return std::vector<std::uint8_t>{data[0], data[1]};
    case 0x25:
        // The store itself happens in Reply, provided no StoreRefused rule takes it.
        return std::vector<std::uint8_t>{0xFF};
    case 0x45:
        // Longer data is cut to the clock's size, while shorter data gets no reply.
        if (data.size() < Clock.size())
            return std::nullopt;
        std::copy_n(data.begin(), Clock.size(), Clock.begin());
        ++ClockSetCount;
        return std::vector<std::uint8_t>{};
    case 0x4A:
        return std::vector<std::uint8_t>(Clock.begin(), Clock.end());
    default:
        return std::nullopt;
    }
}

// A tag that answers neither this request nor the one before it.
std::uint8_t ModemPeer::OtherTag(std::uint8_t tag) const
{
    // Flips the tag's lowest bit, or the next bit when that gives the previous request's tag; tag
    // 0x04 after a request tagged 0x05 gives 0x06.
    const int before = Requests.size() >= 2 ? Requests[Requests.size() - 2].tag : -1;
    const std::uint8_t other = tag ^ 0x01;
    return other == before ? tag ^ 0x02 : other;
}

// The tag of the request before this one, whatever call it came in; with
// none, that of the hello (0x80 carries tag 0).
std::uint8_t ModemPeer::EarlierTagOf() const
{
    // The current request is already last in Requests, so the one before it is second to last.
    return Requests.size() >= 2 ? Requests[Requests.size() - 2].tag : 0;
}

void ModemPeer::Reply(const ModemRequest& request, std::vector<std::uint8_t> data, std::vector<PeerOutput>& out)
{
    using M = ModemMisbehaviour;
    // These are the kinds any reply can take. WrongAddress is added only where an address is
    // echoed, and StoreRefused only for the store command.
    std::vector<M> kinds = {M::Silent, M::BadChecksum, M::WrongTag, M::EarlierTag, M::Noise, M::Split};
    if (HasAddress(request.command))
        kinds.push_back(M::WrongAddress);
    else if (request.command == 0x25)
        kinds.push_back(M::StoreRefused);
    const auto fault = TakeMisbehaviour(request, kinds);

    std::uint8_t tag = std::uint8_t(request.tag | ReplyBit);
    if (fault == M::WrongTag)
        tag = std::uint8_t(OtherTag(request.tag) | ReplyBit);
    if (fault == M::EarlierTag)
        tag = std::uint8_t(EarlierTagOf() | ReplyBit);
    if (fault == M::WrongAddress) {
        // The reply names the block after the one asked for, or address 0 when that block would
        // reach the end. A read of 0x0100 is answered as 0x0140, with that block's data
        // enciphered.
        const int other = request.address + int(PayloadSize) < MemorySize ? request.address + int(PayloadSize) : 0;
        data[0] = std::uint8_t(other >> 8);
        data[1] = std::uint8_t(other);
        if (request.command == 0x11) {
            std::copy_n(Memory.begin() + other, PayloadSize, data.begin() + 2);
            Cipher(data.data() + 2, true);
        }
    }
    if (request.command == 0x25) {
        if (fault == M::StoreRefused) {
            // The store reply's byte becomes 0, and Memory keeps its old contents.
            data[0] = 0x00;
        } else {
            // The store commits here whatever happens to the reply's bytes next, so a store
            // answered Silent or with a bad checksum still takes effect.
            Memory = Staged;
            ++StoreCount;
        }
    }
    std::vector<std::uint8_t> wire = Packet(request.command, tag, data);
    if (Log)
        Log("-> " + Hex(request.command, 2) + " tag " + Hex(tag, 2)
            + (fault ? std::string(" (misbehaving: ") + ModemMisbehaviourName(*fault) + ")" : std::string()));
    // The reply was logged as sent above, but nothing is queued.
    if (fault == M::Silent)
        return;
    if (fault == M::BadChecksum)
        wire.back() ^= 0x01;
    if (fault == M::Noise)
        wire.insert(wire.begin(), NoiseBytes.begin(), NoiseBytes.end());
    // The second half waits SplitPause after the first, and for an odd size the first half is the
    // shorter.
    if (fault == M::Split) {
        const auto half = wire.begin() + std::ptrdiff_t(wire.size() / 2);
        out.push_back({{}, std::vector<std::uint8_t>(wire.begin(), half), true});
        out.push_back({SplitPause, std::vector<std::uint8_t>(half, wire.end()), true});
        return;
    }
    out.push_back({{}, wire, true});
}

} // namespace peers
