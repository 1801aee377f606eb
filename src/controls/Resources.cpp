#include "controls/Resources.h"

#include <QtGlobal>

// The resources sit in a static library, where nothing else pulls them in.
// Outside any namespace, as the resource's loader is.
void LoadControlResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(controls);
        return true;
    }();
    (void)loaded;
}
