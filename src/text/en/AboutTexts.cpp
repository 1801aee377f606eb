/*
 * English caption and version texts, built once on the first call and returned by reference.
 */
#include "text/AboutTexts.h"

namespace txt {

const AboutTexts& aboutTexts()
{
    static const AboutTexts t{
        .Caption = "Professional solution",
        .Version = "Version  13.2",
    };
    return t;
}

} // namespace txt
