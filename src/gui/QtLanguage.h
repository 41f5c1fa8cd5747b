#pragma once

class QLocale;
class QTranslator;

// Installs Qt's own translations (context menus, standard buttons, file
// dialogs) for the locale. Returns the translator, owned by the application,
// or nullptr when Qt has none for that language.
QTranslator* InstallQtTranslations(const QLocale& locale);
