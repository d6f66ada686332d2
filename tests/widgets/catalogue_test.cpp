// Each language's catalogue (translations/rollwheel_LANG.ts, and the
// pseudo-language made at build time) against the table of user texts and
// the package texts: every entry there and finished, nothing else, the
// placeholders and keys as the English has them; and the compiled catalogue
// in the resources translating each entry as the catalogue does.
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTranslator>
#include <QtCore/QXmlStreamReader>
#include <QtTest/QtTest>

#include <string>

#include "user_texts.h"
#include "package_texts.h"

namespace {

// One message element of a catalogue. A plural message takes its forms from the numerusform
// elements, another one takes the single text of its translation element.
struct Message {
    QString source;
    QString type;  // "unfinished", "obsolete", "vanished" or empty when finished
    bool numerus = false;
    QStringList forms;  // one translation, or one a plural form
};

struct Catalogue {
    QString language;
    // Both levels are sorted maps, so leftovers are reported in a steady order. The inner key is
    // the text of the message's comment element, which is where the catalogue keeps the id.
    QMap<QString, QMap<QString, Message>> contexts;  // context, then id
    QStringList faults;  // what the file itself gets wrong
};

// Walks the XML token by token with one message under construction: the start tags fill it and its
// end tag stores it. Faults are collected rather than thrown, and ReadRow fails the row when there
// are some.
Catalogue ReadCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.faults << "cannot read " + path;
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // The end tag is the first point at which source, id and forms are all known. The end
            // tags of elements read with readElementText are consumed by that call and do not come
            // by here.
            if (xml.isEndElement() && xml.name() == u"message") {
                // A repeated id within one context is noted, then the later message replaces the
                // earlier. Messages without a comment share the empty id, so two of them in one
                // context are reported as well.
                if (catalogue.contexts[context].contains(id))
                    catalogue.faults << context + " " + id + ": twice";
                catalogue.contexts[context][id] = message;
            }
            continue;
        }
        const auto name = xml.name();
        if (name == u"TS") {
            catalogue.language = xml.attributes().value("language").toString();
        } else if (name == u"name") {
            // The name stands before the messages of its context, so it holds for all that follow
            // until the next name element.
            context = xml.readElementText();
        } else if (name == u"message") {
            // Clearing both message and id keeps the forms, type or id of the previous message
            // from leaking into one that lacks them.
            message = {};
            id.clear();
            message.numerus = xml.attributes().value("numerus") == u"yes";
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"comment") {
            id = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value("type").toString();
            // A plural translation holds child elements, on which readElementText would raise an
            // error. It is left unread here, so that the loop comes to each numerusform by itself.
            if (!message.numerus)
                message.forms << xml.readElementText();
        } else if (name == u"numerusform") {
            message.forms << xml.readElementText();
        }
    }
    // Malformed or truncated XML also makes atEnd() true, so the loop stops there and the error
    // has to be asked for afterwards.
    if (xml.hasError())
        catalogue.faults << path + ": " + xml.errorString();
    return catalogue;
}

// An entry of the sources, with the context it is marked in.
struct SourceEntry {
    // The id tells apart entries with the same English. Package texts leave both flags false, so
    // they are expected to have one form and are not parsed as keys.
    QString context, id, english;
    bool count = false, key = false;
};

// The table's entries, and the package texts' when asked for.
QList<SourceEntry> SourceEntries(bool packages)
{
    QList<SourceEntry> entries;
    for (const UserText &entry : kUserTexts)
        entries.append(SourceEntry{kUserTextContext, QString::fromUtf8(entry.Id()), QString::fromUtf8(entry.English()),
                        entry.kind == UserText::Kind::Count, entry.kind == UserText::Kind::Key});
    for (const auto &text : kPackageTexts)
        if (packages)
            entries.append(SourceEntry{"Packaging", text[1], QString::fromUtf8(text[0])});
    return entries;
}

// The result is a set, so neither order nor repetition matters: "%2: %1, %1" and "%1 of %2" both
// give {%1, %2}.
QSet<QString> Placeholders(const QString &text)
{
    QSet<QString> found;
    static const QRegularExpression placeholder("%[1-9n]");
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// Sorted because a QSet has no fixed order; {%n, %1} is listed as "%1 %n" on each run.
QString Listed(const QSet<QString> &placeholders)
{
    QStringList sorted(placeholders.begin(), placeholders.end());
    sorted.sort();
    return sorted.join(' ');
}

// The catalogues under test: each language's, then the pseudo-language's,
// which has the program's texts alone.
struct CatalogueFile {
    QString language, path;
    bool packages = true;
};

// Empty parts of the language list are skipped, so a trailing comma adds no row with an empty
// name.
QList<CatalogueFile> Catalogues()
{
    QList<CatalogueFile> files;
    for (const QString &language : QStringLiteral(ROLLWHEEL_LANGUAGES).split(',', Qt::SkipEmptyParts))
        files.append(CatalogueFile{language, QStringLiteral(ROLLWHEEL_CATALOGUE_DIR "/rollwheel_%1.ts").arg(language)});
    files.append(CatalogueFile{"en_XA", ROLLWHEEL_PSEUDO_TS, false});
    return files;
}

// Counts enough to reach every plural form of every language Qt knows.
constexpr int kCountsTried = 1200;

}  // namespace

// Apart from the count of languages, each test runs once per catalogue: its _data function adds
// the rows, and ReadRow loads the current one into the three fields before anything is compared.
class CatalogueTest : public QObject {
    Q_OBJECT

private:
    Catalogue catalogue_;
    QString language_;
    QList<SourceEntry> entries_;

    void AddLanguageRows()
    {
        // The columns' order and types must match the values streamed into each row below, and
        // their names must match the QFETCH calls in ReadRow.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("packages");
        for (const CatalogueFile &file : Catalogues())
            QTest::newRow(qPrintable(file.language)) << file.language << file.path << file.packages;
    }

    void ReadRow()
    {
        QFETCH(QString, language);
        QFETCH(QString, path);
        QFETCH(bool, packages);
        language_ = language;
        entries_ = SourceEntries(packages);
        catalogue_ = ReadCatalogue(path);
        QVERIFY2(catalogue_.faults.isEmpty(), qPrintable(catalogue_.faults.join('\n')));
    }

    // Looks up with constFind, which adds no empty context or message as operator[] would. The
    // pointer leads into catalogue_ and holds until the next ReadRow replaces it.
    const Message *Find(const SourceEntry &entry) const
    {
        const auto context = catalogue_.contexts.constFind(entry.context);
        if (context == catalogue_.contexts.constEnd())
            return nullptr;
        const auto message = context->constFind(entry.id);
        return message == context->constEnd() ? nullptr : &*message;
    }

private slots:
    void theSixteenLanguagesHaveCatalogues()
    {
        // The other tests take their rows from this same list, so a language dropped from it would
        // go unnoticed without the fixed number.
        const QStringList languages = QStringLiteral(ROLLWHEEL_LANGUAGES).split(',', Qt::SkipEmptyParts);
        QCOMPARE(languages.size(), 16);
    }

    void everyEntryIsTranslated_data() { AddLanguageRows(); }
    void everyEntryIsTranslated()
    {
        ReadRow();
        QCOMPARE(catalogue_.language, language_);
        QStringList missing;
        // The chain stops at the first fault of an entry, so each entry gives at most one line,
        // and all faulty entries are shown together. The later branches rely on message not being
        // null.
        for (const SourceEntry &entry : entries_) {
            const Message *message = Find(entry);
            const QString where = entry.context + " " + entry.id;
            if (!message)
                missing << where + ": missing (scripts/update-translations.sh adds it)";
            else if (message->source != entry.english)
                missing << where + ": its English is not the table's (scripts/update-translations.sh)";
            else if (!message->type.isEmpty())
                missing << where + ": " + message->type;
            else if (message->numerus != entry.count)
                missing << where + (entry.count ? ": no plural forms" : ": plural forms");
            else if (message->forms.isEmpty() || message->forms.contains(QString()))
                missing << where + ": empty";
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    }

    void noEntryIsLeftOver_data() { AddLanguageRows(); }
    void noEntryIsLeftOver()
    {
        ReadRow();
        // The opposite direction to everyEntryIsTranslated: here the catalogue is walked and the
        // sources are looked up.
        QSet<QString> known;
        for (const SourceEntry &entry : entries_)
            known.insert(entry.context + " " + entry.id);
        QStringList left;
        for (auto context = catalogue_.contexts.cbegin(); context != catalogue_.contexts.cend(); ++context)
            for (auto message = context->cbegin(); message != context->cend(); ++message)
                if (!known.contains(context.key() + " " + message.key()))
                    left << context.key() + " " + message.key() + " (" + message->type + ")";
        QVERIFY2(left.isEmpty(), qPrintable("not in the sources:\n" + left.join('\n')));
    }

    void placeholdersAreTheEnglishOnes_data() { AddLanguageRows(); }
    void placeholdersAreTheEnglishOnes()
    {
        ReadRow();
        QStringList wrong;
        for (const SourceEntry &entry : entries_) {
            const Message *message = Find(entry);
            if (!message)
                continue;  // everyEntryIsTranslated names it
            const QSet<QString> english = Placeholders(entry.english);
            // Each plural form is held to the full set of the English, %n included, so a singular
            // form that spells out "one" fails.
            for (const QString &form : message->forms)
                if (Placeholders(form) != english)
                    wrong << entry.id + ": " + form + " has {" + Listed(Placeholders(form)) + "}, the English {"
                                 + Listed(english) + "}";
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    void keysAreChordsOfKnownKeys_data() { AddLanguageRows(); }
    void keysAreChordsOfKnownKeys()
    {
        ReadRow();
        QStringList wrong;
        int keys = 0;
        for (const SourceEntry &entry : entries_) {
            const Message *message = Find(entry);
            if (!entry.key || !message || message->forms.size() != 1)
                continue;
            ++keys;
            // This string owns the characters that translated points to, so it must live until the
            // alternatives have been parsed.
            const std::string text = message->forms.front().toStdString();
            UserText translated{{text.c_str(), ""}, UserText::Kind::Key};
            for (std::string_view alternative : KeyAlternatives(translated)) {
                KeyChord chord;
                if (!ParseKeyChord(alternative, chord))
                    wrong << entry.id + ": " + QString::fromStdString(std::string(alternative));
            }
        }
        // Guards against a run in which no entry was a key and the loop above had nothing to
        // check.
        QVERIFY(keys > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // What the program and the page read as flags rather than show.
    void theLanguagesFlagsAreWellFormed_data() { AddLanguageRows(); }
    void theLanguagesFlagsAreWellFormed()
    {
        ReadRow();
        const auto &texts = catalogue_.contexts.value(kUserTextContext);
        // QString::replace changes the string in place, so it works on a copy: en_XA becomes en-XA
        // and language_ stays as it is for later use.
        QString tag = language_;
        QCOMPARE(texts.value("language").forms.value(0), tag.replace('_', '-'));
        QVERIFY(QStringList({"yes", "no"}).contains(texts.value("language.decimal_comma").forms.value(0)));
        const QString name = texts.value("language.name").forms.value(0);
        QVERIFY2(!name.isEmpty() && name != "English", qPrintable(name));
    }

    // The compiled catalogue, from the resources the program loads it from.
    void theCompiledCatalogueTranslatesEachEntry_data() { AddLanguageRows(); }
    void theCompiledCatalogueTranslatesEachEntry()
    {
        ReadRow();
        QTranslator translator;
        QVERIFY(translator.load(":/i18n/rollwheel_" + language_ + ".qm"));
        QStringList wrong;
        for (const SourceEntry &entry : entries_) {
            const Message *message = Find(entry);
            if (!message || entry.context != kUserTextContext)
                continue;
            // Kept in variables because translate takes plain character pointers, which must stay
            // valid through all the calls below. The id goes in as the disambiguation.
            const QByteArray source = entry.english.toUtf8(), id = entry.id.toUtf8();
            if (!entry.count) {
                // An entry that the compiled file lacks comes back as a null string, which differs
                // from a filled form and is reported.
                const QString shown = translator.translate(kUserTextContext, source, id);
                if (shown != message->forms.value(0))
                    wrong << entry.id + ": " + shown;
                continue;
            }
            // Every count takes one of the forms, and each form is taken:
            // the catalogue has no more than Qt's rule for the language
            // (forms written alike count once).
            QSet<QString> taken;
            for (int n = 0; n < kCountsTried; ++n) {
                const QString shown = translator.translate(kUserTextContext, source, id, n);
                if (!message->forms.contains(shown) || shown.isEmpty())
                    wrong << entry.id + QStringLiteral(" for %1: ").arg(n) + shown;
                taken.insert(shown);
            }
            const QSet<QString> forms(message->forms.begin(), message->forms.end());
            // With a rule that takes one form for 1 and another for the rest, two forms are taken.
            // A third, different form in the catalogue would give "2 of 3 forms taken".
            if (taken != forms)
                wrong << entry.id + QStringLiteral(": %1 of %2 forms taken").arg(taken.size()).arg(forms.size());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }
};

// Runs under a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(CatalogueTest)
#include "catalogue_test.moc"
