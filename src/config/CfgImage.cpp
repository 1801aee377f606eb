/*
 * Defines the global configuration buffers and the routines that reset them or write fixed values
 * into them. StartupReset zeroes the image and the name banks, then writes the empty-user-code
 * pattern into every user record and clears the journal pointers. ParseAccessCode turns four-digit
 * text into two BCD bytes, as for InitInstallCode.
 */
#include "config/CfgImage.h"

#include <cstring>

std::uint8_t CfgImage[mm::ImageSize];
std::uint8_t CfgShadow[mm::ImageSize];
std::uint8_t ModemImage[mm::ImageSize];
std::uint8_t NameBanks[mm::BankCount][mm::BankSize];
std::uint8_t InitInstallCode[2];

void StartupReset()
{
    std::memset(CfgImage, 0, sizeof CfgImage);
    std::memset(NameBanks, 0, sizeof NameBanks);
    // Runs after the memset because an empty code is not all zero bytes.
    for (int u = 1; u <= mm::UserCodes; ++u)
        ClearUserCode(u);
    ClearJournalPointers();
}

void ClearUserCode(int user)
{
    // user is 1-based: user 1 is the first record at UserCodeRecords, user n sits (n - 1) record
    // sizes further on.
    std::uint8_t* r = CfgImage + mm::UserCodeRecords + mm::UserCodeRecordSize * (user - 1);
    r[0] = 0xFF;
    r[1] = 0xFF;
    r[2] = 0x00;
}

void ClearJournalPointers()
{
    CfgImage[mm::JournalStartIndex] = 0;
    CfgImage[mm::JournalEndIndex] = 0;
}

// text must be NUL-terminated; code is written only on success.
bool ParseAccessCode(const char* text, std::uint8_t code[2])
{
    if (std::strlen(text) != 4)
        return false;
    for (int i = 0; i < 4; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    // Each pair of digits packs high nibble first, so "1234" gives 0x12, 0x34.
    code[0] = std::uint8_t((text[0] - '0') << 4 | (text[1] - '0'));
    code[1] = std::uint8_t((text[2] - '0') << 4 | (text[3] - '0'));
    return true;
}
