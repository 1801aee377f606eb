#pragma once

namespace platform {

// Makes Qt's own texts (the standard buttons of message boxes and dialogs, the
// file dialogs, the edit fields' menus) speak `language` ("sk"), from the
// translations Qt installs. False for an empty language or when they are not
// installed: Qt then keeps its own English texts.
bool LoadQtTranslations(const char* language);

} // namespace platform
