/*
 * Slovak caption and version line for the About box.
 */
#include "text/AboutTexts.h"

namespace txt {

const AboutTexts& aboutTexts()
{
    static const AboutTexts t{
        .Caption = "Profesionálne riešenie",
        .Version = "Verzia  13.2",
    };
    return t;
}

} // namespace txt
