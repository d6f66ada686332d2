// The table's keys as the Qt windows take them: each key entry names, in
// QKeySequence's portable text, as many keys as it has alternatives, each
// known to Qt and written back by it as the table writes it, so that the
// page (which reads the same entries) and the desktop bind the same keys.
#include <QtTest>

#include "ui_text.h"

class UiTextTest : public QObject {
    Q_OBJECT

private slots:
    void everyKeyIsOneQtKnowsAndWritesBackTheSame()
    {
        int keys = 0;
        for (const UserText &entry : kUserTexts) {
            if (entry.kind != UserText::Kind::Key)
                continue;
            ++keys;
            const QList<QKeySequence> sequences = UiKeys(entry);
            const std::vector<std::string_view> alternatives = KeyAlternatives(entry);
            QCOMPARE(sequences.size(), qsizetype(alternatives.size()));
            for (qsizetype i = 0; i < sequences.size(); ++i) {
                const QString alternative =
                    QString::fromUtf8(alternatives[std::size_t(i)].data(),
                                      qsizetype(alternatives[std::size_t(i)].size()));
                QCOMPARE(sequences[i].count(), 1);
                QVERIFY2(sequences[i][0].key() != Qt::Key_unknown, qPrintable(alternative));
                QCOMPARE(sequences[i].toString(QKeySequence::PortableText), alternative);
            }
        }
        QVERIFY(keys > 0);
    }

    void textsHaveTheirDesignedValuesAndTheCallersFilledIn()
    {
        QCOMPARE(UiText(UserTextFor("menu.designed_size.tip")),
                 QStringLiteral("Shows the picture at its own 500 x 500 pixels"));
        QCOMPARE(UiText(UserTextFor("fault.write"), {QStringLiteral("/a/%2.png"), QStringLiteral("full")}),
                 QStringLiteral("Cannot write /a/%2.png: full"));
    }
};

QTEST_MAIN(UiTextTest)
#include "ui_text_test.moc"
