#pragma once

// Makes the controls' pictures (":/controls/...") available; calling it again
// does nothing.
void LoadControlResources();
