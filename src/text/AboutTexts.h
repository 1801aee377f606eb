#pragma once

// Texts of the About box that differ between the editions: the caption and
// the version line.
namespace txt {

struct AboutTexts {
    const char* Caption;
    const char* Version;
};

const AboutTexts& aboutTexts();

} // namespace txt
