/*
 * Chooses, loads and switches the language of the program's texts, whose catalogues are Qt
 * resources, one .qm file per tag. What is loaded sits in a single Shown object that ShowLanguage
 * alone replaces; the CatalogueTranslation in it, registered through SetTranslation, answers
 * lookups from the loaded QTranslator. A system language passes through CandidateTags and Offers
 * to become a tag. English needs no catalogue and is the fallback when a tag is not offered or its
 * catalogue fails to load.
 */
#include "program_language.h"

#include <climits>
#include <memory>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "text_translation.h"
#include "user_texts.h"

namespace {

const QString kEnglish = QStringLiteral("en");
const QString kCatalogues = QStringLiteral(":/i18n");
const QString kCataloguePrefix = QStringLiteral("rollwheel_");

QString CataloguePath(const QString &tag)
{
    return kCatalogues + QLatin1Char('/') + kCataloguePrefix + tag + QStringLiteral(".qm");
}

// A language's texts from its catalogue; an entry the catalogue lacks
// shows its English.
class CatalogueTranslation final : public TextTranslation {
public:
    // Keeps a reference to the catalogue, which must outlive this object. The tag changes from the
    // file names' form to the hyphenated one: zh_CN becomes zh-CN.
    CatalogueTranslation(const QTranslator &catalogue, const QString &tag)
        : catalogue_(catalogue), tag_(QString(tag).replace(QLatin1Char('_'), QLatin1Char('-')).toStdString()),
          direction_(QLocale(tag).textDirection() == Qt::RightToLeft ? TextDirection::RightToLeft
                                                                      : TextDirection::LeftToRight)
    {
    }

    std::optional<std::string> Text(const UserText &entry) const override
    {
        return Found(catalogue_.translate(kUserTextContext, entry.marked.text, entry.marked.id));
    }
    // The catalogue picks the form by the language's plural rule; %n is
    // filled afterwards.
    std::optional<std::string> CountText(const UserText &entry, unsigned long long count) const override
    {
        // translate takes an int, and a count such as 3000000000 could turn negative in the cast,
        // so larger counts use INT_MAX to choose the form.
        const int n = count > static_cast<unsigned long long>(INT_MAX) ? INT_MAX : static_cast<int>(count);
        return Found(catalogue_.translate(kUserTextContext, entry.marked.text, entry.marked.id, n));
    }
    std::string Tag() const override { return tag_; }
    TextDirection Direction() const override { return direction_; }

private:
    static std::optional<std::string> Found(const QString &text)
    {
        // QTranslator gives an empty string for an entry it lacks, so empty counts as not found.
        if (text.isEmpty())
            return std::nullopt;
        return text.toStdString();
    }

    const QTranslator &catalogue_;
    std::string tag_;
    TextDirection direction_;
};

// Qt's catalogue for the language: next to the program first (where the
// Windows package puts it), then Qt's own folder.
bool LoadQtCatalogue(QTranslator &qt, const QString &tag)
{
    // load also tries shorter names, cutting at underscores: qtbase_de_AT can find qtbase_de.
    const QString name = QStringLiteral("qtbase_") + tag;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
    return qt.load(name, beside) || qt.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// The language shown, with the catalogues it was loaded from.
struct Shown {
    QString tag = kEnglish;
    QTranslator program, qt;
    // Declared after program, which it refers to, so that it is destroyed first.
    std::unique_ptr<CatalogueTranslation> translation;
};

// Static because Qt keeps pointers to the installed translators, which must stay at one address
// between calls.
Shown &ShownNow()
{
    static Shown shown;
    return shown;
}

bool Offers(const QString &tag)
{
    return tag == kEnglish || QFile::exists(CataloguePath(tag));
}

// A user interface language's candidates among the catalogues' tags, most
// particular first: "de-AT" gives de_AT and de, "zh-Hans-CN" zh_CN and zh.
QStringList CandidateTags(const QString &uiLanguage)
{
    QString written = uiLanguage;
    written.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QLocale locale(uiLanguage);
    QStringList candidates{written};
    // A language Qt does not know becomes the C locale, whose name is no tag; then only the
    // written form and its first part remain.
    if (locale.language() != QLocale::C) {
        candidates << locale.name();
        candidates << locale.name().section(QLatin1Char('_'), 0, 0);
    }
    candidates << written.section(QLatin1Char('_'), 0, 0);
    candidates.removeDuplicates();
    return candidates;
}

}  // namespace

QList<OfferedLanguage> OfferedLanguages()
{
    QList<OfferedLanguage> offered{{kEnglish, QString::fromStdString(std::string(UserTextFor("language.name").English()))}};
    const QStringList files = QDir(kCatalogues).entryList({kCataloguePrefix + QStringLiteral("*.qm")},
                                                          QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // Cuts the prefix and the three characters of ".qm": rollwheel_zh_CN.qm gives zh_CN.
        const QString tag = file.mid(kCataloguePrefix.size()).chopped(3);
        QTranslator catalogue;
        if (!catalogue.load(CataloguePath(tag)))
            continue;
        const UserText &name = UserTextFor("language.name");
        QString own = catalogue.translate(kUserTextContext, name.marked.text, name.marked.id);
        // The catalogue's own name for its language comes first, then Qt's native name, then the
        // bare tag.
        if (own.isEmpty())
            own = QLocale(tag).nativeLanguageName();
        offered.push_back({tag, own.isEmpty() ? tag : own});
    }
    return offered;
}

// The user's order outranks an exact match: all forms of one language are tried before the next
// language, so en-US followed by de-DE gives en.
QString FirstOfferedLanguage(const QStringList &uiLanguages)
{
    for (const QString &language : uiLanguages)
        for (const QString &tag : CandidateTags(language))
            if (Offers(tag))
                return tag;
    return kEnglish;
}

void ShowLanguage(const QString &tag)
{
    Shown &shown = ShownNow();
    const QString wanted = Offers(tag) ? tag : kEnglish;
    // English is the initial tag, so asking for it at start-up changes nothing and sends no event.
    if (wanted == shown.tag)
        return;
    QCoreApplication::removeTranslator(&shown.program);
    QCoreApplication::removeTranslator(&shown.qt);
    // The registered pointer is withdrawn before the object behind it is destroyed, and both go
    // before program loads other contents.
    SetTranslation(nullptr);
    shown.translation.reset();
    shown.tag = kEnglish;
    // If the load fails, the tag stays English and the code below takes the English branch.
    if (wanted != kEnglish && shown.program.load(CataloguePath(wanted))) {
        shown.tag = wanted;
        shown.translation = std::make_unique<CatalogueTranslation>(shown.program, wanted);
        SetTranslation(shown.translation.get());
    }
    // Texts and direction are set before the translators are installed, since installing sends
    // LanguageChange at once and its handlers should find the new language in place.
    QGuiApplication::setLayoutDirection(CurrentTranslation().Direction() == TextDirection::RightToLeft
                                            ? Qt::RightToLeft
                                            : Qt::LeftToRight);
    // Installing a catalogue sends the windows LanguageChange; English
    // has none to install, so it is sent as well.
    if (shown.tag != kEnglish) {
        QCoreApplication::installTranslator(&shown.program);
        // Without a Qt catalogue the program's texts are still translated; only Qt's own stay as
        // they are.
        if (LoadQtCatalogue(shown.qt, shown.tag))
            QCoreApplication::installTranslator(&shown.qt);
    } else {
        QEvent changed(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
    }
}

void ShowSystemLanguage()
{
    ShowLanguage(FirstOfferedLanguage(QLocale::system().uiLanguages()));
}

// Gives the tag in effect, which is en after a failed load, not the one asked for.
QString ShownLanguage()
{
    return ShownNow().tag;
}
