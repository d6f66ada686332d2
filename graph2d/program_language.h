// The language the windows show, for this run: English (the table's own)
// or one whose catalogue the program carries (:/i18n/rollwheel_LANG.qm),
// with Qt's own catalogue (qtbase_LANG.qm) for the toolkit's texts: the
// file dialog, the boxes' buttons, the fields' context menus.  Showing a
// language sets the translation every table text is looked up in, the
// layout direction, and sends the windows QEvent::LanguageChange, on which
// each sets its texts again.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct OfferedLanguage {
    QString tag;   // the catalogue's name: "en", "de", "pt_BR"
    QString name;  // its own name, as the language writes it ("Deutsch")
};

// English first, then each catalogue the program carries, by tag.
QList<OfferedLanguage> OfferedLanguages();

// The first of the user interface languages (QLocale::uiLanguages' order,
// most preferred first) that is offered, else English.
QString FirstOfferedLanguage(const QStringList &uiLanguages);

// Shows the language with that tag (an offered one; any other is English).
void ShowLanguage(const QString &tag);

// The system's language as Qt programs choose it (LANGUAGE, the locale; on
// Windows the display language), when offered.
void ShowSystemLanguage();

// The tag of the language shown now.
QString ShownLanguage();
