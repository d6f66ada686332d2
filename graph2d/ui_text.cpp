#include "ui_text.h"

#include <string>
#include <vector>

QString UiText(const UserText &entry)
{
    return QString::fromStdString(DesignedText(entry));
}

QString UiText(const UserText &entry, std::initializer_list<QString> given)
{
    std::vector<std::string> texts;
    for (const QString &text : given)
        texts.push_back(text.toStdString());
    return QString::fromStdString(FormatText(entry, texts));
}

QList<QKeySequence> UiKeys(const UserText &entry)
{
    // Matched by the English portable text in every language; shown as
    // the native text, which Qt's catalogue translates.
    return QKeySequence::listFromString(QString::fromUtf8(entry.English().data(),
                                                         static_cast<qsizetype>(entry.English().size())),
                                        QKeySequence::PortableText);
}
