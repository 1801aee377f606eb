#pragma once

#include "config/Cipher.h"
#include "config/Users.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The "vlr" configuration files: the image, the 16 name banks and the 13
// premises texts, plain or coded. A file is known by its exact size alone.
//
//   format         size    content
//   Plain        282630    header, 17 full blocks, 14 length-prefixed text slots
//   PlainV1       10758    header, 5 short blocks
//   PlainV1Texts  14342    header, 5 short blocks, 14 length-prefixed text slots
//   Coded        282240    "VELOR - crypto" header, then enciphered: access
//                          block, 17 full blocks, 14 zero-padded text slots
//   CodedSmall    13952    as Coded with 5 short blocks
//
// Block 0 is CfgImage, block b the name bank b; full blocks are 16384 bytes,
// short ones their first 2048. Only Plain and Coded are written.

enum class ConfigFormat { Plain, PlainV1, PlainV1Texts, Coded, CodedSmall };

constexpr std::size_t PlainConfigFileSize = 282630;
constexpr std::size_t PlainConfigFileV1Size = 10758;
constexpr std::size_t PlainConfigFileV1TextsSize = 14342;
constexpr std::size_t CodedConfigFileSize = 282240;
constexpr std::size_t CodedConfigFileSmallSize = 13952;

constexpr std::size_t CodedFileHeaderSize = 64;
constexpr std::size_t CodedAccessBlockSize = 64;

constexpr int ObjectTextCount = 13;
constexpr std::size_t ObjectTextMaxLength = 255;

// The premises texts of the "Objekt" tab, as Windows-1250 bytes.
using ObjectTexts = std::array<std::string, ObjectTextCount>;

// The format a file of this size is read as: coded sizes count only in coded mode.
std::optional<ConfigFormat> FormatOfSize(long long size, bool codedMode);

enum class LoadResult {
    Loaded,
    WrongFormat,              // no size of a format: nothing changed
    InvalidAdministratorCode, // a coded file refused by its access codes: nothing changed
    InvalidHwKeyCode,
    InvalidMediaCode,
};

struct LoadOutcome {
    LoadResult result;
    std::optional<ConfigFormat> format;
    ObjectTexts texts; // when loaded: all 13, empty where the file has none
};

// Loads a file into CfgImage and the name banks: the whole image and all banks
// are replaced, what the file does not carry becomes zero. A coded file is
// deciphered in place and must carry record 0's access codes.
LoadOutcome LoadConfigBytes(std::vector<std::uint8_t>& file, bool codedMode,
                            const UserRecord& record0, const CipherKey& fixedKey);
LoadOutcome LoadConfigFile(const std::string& path, bool codedMode, const UserRecord& record0,
                           const CipherKey& fixedKey);

// The files a save writes, from CfgImage, the name banks and the texts (each
// cut to 255 bytes). A coded file carries record 0's access codes and is
// enciphered under randomKey.
std::vector<std::uint8_t> BuildPlainFile(const ObjectTexts& texts);
std::vector<std::uint8_t> BuildCodedFile(const ObjectTexts& texts, const UserRecord& record0,
                                         const CipherKey& fixedKey, const KeyWords& randomKey);

// Deciphers everything after the header of a coded file, in place.
void DecryptCodedFile(std::vector<std::uint8_t>& file, const CipherKey& fixedKey);

// The access codes of a deciphered access block against record 0, in the order
// they are checked; the first difference decides.
LoadResult CheckAccess(const std::uint8_t* accessBlock, const UserRecord& record0);
