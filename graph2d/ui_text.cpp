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
    return QKeySequence::listFromString(QString::fromStdString(DesignedText(entry)),
                                        QKeySequence::PortableText);
}
