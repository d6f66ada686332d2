// The table's texts and keys (platform/user_texts.h) as the Qt windows show
// and take them, in the language shown (program_language.h).
#pragma once

#include <initializer_list>

#include <QKeySequence>
#include <QList>
#include <QString>

#include "user_texts.h"

// An entry's text, its designed values filled in.
QString UiText(const UserText &entry);

// An entry's text, its designed values and then the given ones filled in.
QString UiText(const UserText &entry, std::initializer_list<QString> given);

// A key entry's keys, its first alternative first: the English ones in
// every language.
QList<QKeySequence> UiKeys(const UserText &entry);
