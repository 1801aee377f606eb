// The settings file's reader and writer on any bytes: reading changes nothing,
// every key the start reads can be looked up and parsed, and after the start's
// write-back each key reads back as written.
#include "platform/IniFile.h"
#include "platform/IniText.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char* const Keys[] = {"Dir", "Local", "Modem", "PC<->Modem", "VELOR<->Modem", "Switch", "PhoneTab"};
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    platform::IniText text(bytes);
    if (text.Bytes() != bytes)
        __builtin_trap();

    for (const char* key : Keys) {
        int value;
        if (const auto found = text.Value("Communication", key))
            platform::ParseProfileInteger(std::string(*found), value);
    }
    for (int i = 0; const char* key : Keys)
        text.Set("Communication", key, std::to_string(i++));
    text.Set("Access", "Fixed key", "1 2 3 4");

    const platform::IniText written(text.Bytes());
    for (int i = 0; const char* key : Keys)
        if (written.Value("Communication", key) != std::to_string(i++))
            __builtin_trap();
    if (written.Value("Access", "Fixed key") != "1 2 3 4")
        __builtin_trap();
    return 0;
}
