// Both windows in another language, switched during the run: every caption,
// name, title and menu item from the language's catalogue (read here from
// the catalogue's source, the .ts), no caption cut and no control over
// another, a right-to-left language mirroring the panel but not the picture
// or the numbers, the boxes and the description in the language, a switch
// during a roll, Qt's own texts.
#include <map>

#include <QAccessible>
#include <QSet>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QWindow>
#include <QXmlStreamReader>
#include <QtTest>

#include "shown_panel.h"
#include "ControlPanel.h"
#include "box_watcher.h"
#include "error_box_text.h"
#include "picture_description.h"
#include "picture_menu.h"
#include "program_language.h"
#include "scene_design.h"
#include "ui_text.h"

namespace {

// A language's texts as its catalogue's source writes them, by identifier;
// an entry the catalogue leaves unfinished shows its English.
class Catalogue {
public:
    // The reader walks the .ts as a flat stream and keeps the state it needs between elements: a
    // message's numerus flag and its identifier come before its translation, so both are known
    // when the forms are stored.
    explicit Catalogue(const QString &language)
    {
        // English gets no catalogue file: the map stays empty, Empty() is true and Text() answers
        // each identifier with the program's own English.
        if (language == QLatin1String("en"))
            return;
        const QString path = language == QLatin1String("en_XA")
                                 ? QStringLiteral(ROLLWHEEL_PSEUDO_TS)
                                 : QStringLiteral(ROLLWHEEL_CATALOGUES "/rollwheel_%1.ts").arg(language);
        QFile file(path);
        // A missing catalogue ends the whole run, because an empty map would look like a language
        // that translates nothing yet.
        if (!file.open(QIODevice::ReadOnly))
            qFatal("no catalogue %s", qPrintable(path));
        QXmlStreamReader xml(&file);
        QString id;
        bool numerus = false;
        while (!xml.atEnd()) {
            // readNextStartElement() also returns false at each closing tag, so false does not
            // mean the end of the document; only atEnd() ends the loop.
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == QLatin1String("message")) {
                // Set anew for each message, so a plural entry does not pass its flag on to the
                // next one.
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (xml.name() == QLatin1String("comment")) {
                // The identifier is taken from the comment element, which has to stand before the
                // translation in its message; otherwise the text would be stored under the
                // previous entry's identifier.
                id = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // The attributes are read first, as reading the element's text moves the reader
                // past them.
                const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                QStringList forms;
                if (numerus) {
                    // A plural entry holds one child element for each form; this inner loop stops
                    // at the closing tag of the translation, where the outer loop takes over
                    // again.
                    while (xml.readNextStartElement())
                        forms << xml.readElementText();
                } else {
                    forms << xml.readElementText();
                }
                // Empty forms count as untranslated. When none is left, the entry is not stored
                // and Text() falls back to English, just as for an unfinished one.
                forms.removeAll(QString());
                if (!unfinished && !forms.isEmpty())
                    texts_[id] = forms;
            }
        }
    }

    // The text of an entry without placeholders, or its first form.
    QString Text(const char *id) const
    {
        const auto found = texts_.find(QString::fromLatin1(id));
        if (found != texts_.end())
            return found->second.front();
        // Reached for unfinished, empty or absent entries. The identifier must then be one
        // FindUserText() knows, as the result is used directly.
        const UserText *entry = FindUserText(id);
        return QString::fromUtf8(entry->English().data(), static_cast<qsizetype>(entry->English().size()));
    }

    QString Filled(const char *id, const QStringList &values) const
    {
        // Puts the values in for %1, %2 and so on, in order. "%%1" with arg(1) yields "%1", as the
        // first percent sign has no digit behind it. With {"2,5", "2.5"}, each %1 becomes 2,5 and
        // then each %2 becomes 2.5. A value must not itself contain a later placeholder, since the
        // next pass would replace it too.
        QString text = Text(id);
        for (int i = 0; i < values.size(); ++i)
            text.replace(QStringLiteral("%%1").arg(i + 1), values[i]);
        return text;
    }

    // True only for a finished entry with some text, so it tells a real translation from the
    // English that Text() falls back to.
    bool Translates(const char *id) const { return texts_.count(QString::fromLatin1(id)) > 0; }
    bool Empty() const { return texts_.empty(); }

private:
    std::map<QString, QStringList> texts_;
};

// Shows a language and lets its LanguageChange reach every window.
void Show(const QString &language)
{
    ShowLanguage(language);
    // A null receiver means the waiting LanguageChange events of all objects are delivered at
    // once. processEvents() then handles what those deliveries have posted in turn, so that a test
    // can measure the windows right after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

// The languages of the tests: the pseudo-language (every text longer,
// accented, with wide characters) and three with their own scripts.
const char *const kLanguages[] = {"en_XA", "de", "ar", "ja"};

// With English too where the test holds for it as well.
void AddLanguageRows(bool withEnglish = false)
{
    // The column has to exist before the first row is added; its name is the one QFETCH asks for
    // in the tests.
    QTest::addColumn<QString>("language");
    if (withEnglish)
        QTest::newRow("en") << QStringLiteral("en");
    for (const char *language : kLanguages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The visible controls lying directly on the panel. Child windows are left out, as their geometry
// is not in the panel's coordinates. The order is that of the panel's children, which lets two
// lists taken at different times be compared item by item.
QList<QWidget *> Controls(QWidget &panel)
{
    QList<QWidget *> controls;
    for (QWidget *child : panel.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow())
            controls << child;
    return controls;
}

// Names a control in a failure message by its caption, or by its class when it is neither a label
// nor a push button, followed by its place and size.
QString Name(QWidget *control)
{
    const auto *label = qobject_cast<QLabel *>(control);
    const auto *button = qobject_cast<QPushButton *>(control);
    const QString text = label ? label->text() : button ? button->text() : control->metaObject()->className();
    const QRect r = control->geometry();
    return QStringLiteral("%1 (%2,%3 %4x%5)").arg(text).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What a control covers: a label its caption's ink (its box may reach
// under the next row's, as designed), any other control its whole box.
QRect Footprint(QWidget *control)
{
    const auto *label = qobject_cast<QLabel *>(control);
    if (!label)
        return control->geometry();
    const QFontMetrics metrics = label->fontMetrics();
    // This rectangle is relative to the start of the text's baseline, so most of it has a negative
    // y; it still has to be moved to where the label draws the text.
    const QRect ink = metrics.tightBoundingRect(label->text());
    // Right-to-left text starts from the label's right edge: in a label 100 wide, a caption 70
    // wide begins at 30.
    const int lead = label->layoutDirection() == Qt::RightToLeft
                         ? label->width() - metrics.horizontalAdvance(label->text())
                         : 0;
    // The baseline of a vertically centred line. With a label 20 high, a font height of 16 and an
    // ascent of 12, it lies (20 - 16) / 2 + 12 = 14 below the label's top.
    const int top = (label->height() - metrics.height()) / 2 + metrics.ascent();
    return ink.translated(label->x() + lead, label->y() + top);
}

QImage Shown(QWidget *picture)
{
    // grab() renders the widget itself, so another window lying over it on the screen does not
    // change the image.
    return picture->grab().toImage();
}

}  // namespace

// The shown language belongs to the whole application while the panel belongs to one test, so
// init() makes a new panel and cleanup() sets the language back. Tests with a _data() partner run
// once for each of its rows, with a new panel each time.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ShowPanel(panel));
    }
    void cleanup()
    {
        // Runs after a failed test as well, so a check that returns early in another language does
        // not leave that language to the next test.
        Show(QStringLiteral("en"));
        panel.reset();
    }

    void theCataloguesAreOffered()
    {
        QStringList tags;
        for (const OfferedLanguage &language : OfferedLanguages())
            tags << language.tag;
        // Only the place of English is fixed; the others may come in any order, and more may be
        // offered than are tested here.
        QCOMPARE(tags.front(), QStringLiteral("en"));
        for (const char *language : kLanguages)
            QVERIFY2(tags.contains(QLatin1String(language)), language);
    }

    void theFirstOfferedUserInterfaceLanguageIsShown_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("shown");
        // A region without a catalogue of its own falls back to its language: de-AT gives de.
        QTest::newRow("German of Austria") << QStringList{"de-AT", "de", "en"} << "de";
        // The user's order decides, so German is not taken although it is offered too.
        QTest::newRow("English before German") << QStringList{"en-US", "de-DE"} << "en";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        // A region can also rule a match out: pt-PT does not get the Brazilian texts but ends at
        // English.
        QTest::newRow("Portugal's, not offered") << QStringList{"pt-PT"} << "en";
        // The tag names a script as well as a region, and still has to lead to zh_CN.
        QTest::newRow("Chinese in its script") << QStringList{"zh-Hans-CN"} << "zh_CN";
        // A language that is not offered is passed over and the search goes on with the next, here
        // ar-EG, which gives ar.
        QTest::newRow("none offered, then Arabic") << QStringList{"sw", "ar-EG"} << "ar";
        // An empty list is allowed and gives English.
        QTest::newRow("nothing") << QStringList{} << "en";
    }
    void theFirstOfferedUserInterfaceLanguageIsShown()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, shown);
        QCOMPARE(FirstOfferedLanguage(uiLanguages), shown);
    }

    void everyTextOfBothWindowsComesFromTheCatalogue_data() { AddLanguageRows(); }
    void everyTextOfBothWindowsComesFromTheCatalogue()
    {
        QFETCH(QString, language);
        const Catalogue catalogue(language);
        // With nothing translated, each expected text would be the English fallback and the
        // comparisons would prove nothing about the language.
        if (catalogue.Empty())
            QSKIP("the catalogue translates nothing yet");
        Show(language);
        QCOMPARE(ShownLanguage(), language);
        const std::pair<QWidget *, const char *> captions[] = {
            {panel->Button2, "panel.setting"},     {panel->Start_Button, "panel.start"},
            {panel->Button1, "panel.exit"},        {panel->StaticText5, "panel.scale"},
            {panel->StaticText2, "panel.x"},       {panel->StaticText7, "panel.y"},
            {panel->StaticText1, "panel.course"},  {panel->StaticText3, "panel.side.inside"},
            {panel->StaticText4, "panel.fixed_radius"}, {panel->StaticText6, "panel.wheel_radius"},
            {panel->StaticText9, "panel.speed"},   {panel->StaticText10, "panel.speed.max"},
            {panel->StaticText13, "panel.speed.min"},
        };
        int translated = 0;
        for (const auto &[control, id] : captions) {
            // What is not a push button is cast to QLabel unchecked, so the table above may hold
            // only these two kinds of control.
            const QString text = qobject_cast<QPushButton *>(control)
                                     ? static_cast<QPushButton *>(control)->text()
                                     : static_cast<QLabel *>(control)->text();
            QCOMPARE(text, catalogue.Text(id));
            // Adds 1 for a caption the catalogue really translates. The comparison above also
            // holds for a caption left in English on both sides, so the count is needed to show
            // that the switch reached the panel.
            translated += catalogue.Translates(id);
        }
        QVERIFY2(translated > 0, "the catalogue translates none of the panel's captions");
        QCOMPARE(panel->windowTitle(), catalogue.Text("window.panel.caption"));
        QCOMPARE(panel->Draw2D->windowTitle(), catalogue.Text("window.drawing.caption"));
        QCOMPARE(panel->EditX1->accessibleName(), catalogue.Text("panel.x1.name"));
        QCOMPARE(panel->TrackBar1->accessibleName(), catalogue.Text("panel.speed.name"));
        QCOMPARE(panel->Button2->toolTip(), catalogue.Text("panel.setting.tip"));
        QCOMPARE(panel->Draw2D->Image1->accessibleName(), catalogue.Text("picture.name"));
        TPictureMenu &menu = *panel->PictureMenu;
        const std::pair<QAction *, const char *> items[] = {
            {menu.TraceAction, "menu.trace"}, {menu.CopyAction, "menu.copy"},
            {menu.SettingAction, "menu.setting"}, {menu.LanguageAction, "menu.language"},
        };
        for (const auto &[action, id] : items)
            QCOMPARE(action->text(), catalogue.Text(id));
        QCOMPARE(menu.CopyAction->toolTip(), catalogue.Text("menu.copy.tip"));
        QCOMPARE(menu.Menu->accessibleName(), catalogue.Text("menu.name"));

        // And back: the English as designed.
        Show(QStringLiteral("en"));
        // Compared with the literal text, not through a Catalogue, so the check does not depend on
        // the lookup used above.
        QCOMPARE(panel->Button2->text(), QStringLiteral("Setting"));
        QCOMPARE(panel->windowTitle(), QString::fromLatin1(kPanelCaption));
        QCOMPARE(menu.TraceAction->text(), UiText(UserTextFor("menu.trace")));
    }

    void noCaptionIsCutAndNoControlCoversAnother_data() { AddLanguageRows(true); }
    void noCaptionIsCutAndNoControlCoversAnother()
    {
        QFETCH(QString, language);
        // Where the design has a caption reach into another control's box,
        // that stays allowed.
        QSet<QPair<QWidget *, QWidget *>> designedOverlaps;
        // Measured before the switch, while the panel is still in English. Both loops run over all
        // controls, so each overlap is stored in both orders and the lookup below finds it
        // whichever control comes first.
        for (QWidget *control : Controls(*panel))
            for (QWidget *other : Controls(*panel))
                if (other != control && Footprint(control).intersects(Footprint(other)))
                    designedOverlaps.insert(qMakePair(control, other));
        Show(language);
        // Both side captions, as the side changes.
        for (int side = 0; side < 2; ++side) {
            // Taken anew for each side, as a control may be shown or hidden with it.
            const QList<QWidget *> controls = Controls(*panel);
            // Keeps the checks below from passing on an empty or nearly empty list.
            QVERIFY2(controls.size() >= 20, qPrintable(QString::number(controls.size())));
            for (QWidget *control : controls) {
                // Both rectangles are in the panel's own coordinates: a control's geometry is
                // relative to its parent.
                QVERIFY2(panel->rect().contains(control->geometry()), qPrintable(control->objectName()));
                const QFontMetrics metrics = control->fontMetrics();
                if (auto *label = qobject_cast<QLabel *>(control)) {
                    // The advance width is the room the text takes when laid out, which can differ
                    // from the width of its ink.
                    QVERIFY2(label->width() >= metrics.horizontalAdvance(label->text()), qPrintable(label->text()));
                    QVERIFY2(label->height() >= metrics.height(), qPrintable(label->text()));
                }
                // A button needs more than its text: at least 4 pixels are left over for its
                // edges.
                if (auto *button = qobject_cast<QPushButton *>(control))
                    QVERIFY2(button->width() >= metrics.horizontalAdvance(button->text()) + 4,
                             qPrintable(button->text()));
                for (QWidget *other : controls)
                    if (other != control && !designedOverlaps.contains(qMakePair(control, other)))
                        QVERIFY2(!Footprint(control).intersects(Footprint(other)),
                                 qPrintable(QStringLiteral("%1 over %2")
                                                .arg(Name(control), Name(other))));
            }
            // Changes to the other side; the second call brings back the side the test began with.
            panel->SetUvnitr();
        }
        qInfo("%s: panel %d x %d (designed %d x %d)", qPrintable(language), panel->width(),
              panel->height(), kPanelClientWidth, kPanelClientHeight);
    }

    void theEnglishPanelIsAsDesignedAfterAnotherLanguage()
    {
        QList<QRect> designed;
        for (QWidget *control : Controls(*panel))
            designed << control->geometry();
        // The frame's rectangle is used so that the window's place is compared with its borders
        // included.
        const QRect drawing = panel->Draw2D->frameGeometry();
        Show(QStringLiteral("en_XA"));
        // The longer texts must really widen the panel, or the next check would compare a move of
        // zero.
        QVERIFY(panel->width() > kPanelClientWidth);
        // The drawing window moved aside for the grown panel.
        QCOMPARE(panel->Draw2D->frameGeometry().left(), drawing.left() + panel->width() - kPanelClientWidth);
        Show(QStringLiteral("en"));
        QList<QRect> again;
        for (QWidget *control : Controls(*panel))
            again << control->geometry();
        // Compared position by position, so a control that moved, changed its size or was added or
        // lost makes this fail.
        QCOMPARE(again, designed);
        QCOMPARE(panel->size(), QSize(kPanelClientWidth, kPanelClientHeight));
        QCOMPARE(panel->Draw2D->frameGeometry(), drawing);
    }

    void aPanelMadeInALanguageStartsWithTheDrawingWindowClearOfIt()
    {
        // The old panel goes first, so that the language is set with no panel there to follow it
        // and the new one has to be laid out in it by its constructor.
        panel.reset();
        Show(QStringLiteral("en_XA"));
        panel = std::make_unique<TControl_Panel>();
        QVERIFY(panel->width() > kPanelClientWidth);
        // The panel is not shown in this test, so the position is asked of the native window's
        // handle. Only x changes, by as much as the panel is wider than designed: 60 pixels wider
        // means 60 further right.
        QCOMPARE(panel->Draw2D->windowHandle()->framePosition(),
                 QPoint(kDrawingFramePosition.x + panel->width() - kPanelClientWidth, kDrawingFramePosition.y));
    }

    void arabicMirrorsThePanelButNeitherThePictureNorTheNumbers()
    {
        // Draws the picture from the fields, so that there is something to compare after the
        // switch.
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        const QImage english = Shown(panel->Draw2D->Image1);
        Show(QStringLiteral("ar"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // Setting's button is the rightmost, the x label right of its field.
        QVERIFY(panel->Button2->x() > panel->Start_Button->x());
        QVERIFY(panel->Start_Button->x() > panel->Button1->x());
        QVERIFY(panel->StaticText2->x() > panel->EditX1->x());
        QVERIFY(panel->EditX1->x() > panel->EditX2->x());
        // The fields keep left to right although their places are mirrored, so that a minus sign
        // stays in front of its number.
        QCOMPARE(panel->EditX1->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(panel->Draw2D->Image1->layoutDirection(), Qt::LeftToRight);
        // Draws again under the right-to-left layout. Comparing the old pixels alone would not
        // show that new drawing is unmirrored too.
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        QCOMPARE(Shown(panel->Draw2D->Image1), english);
        Show(QStringLiteral("en"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QVERIFY(panel->Button2->x() < panel->Start_Button->x());
    }

    void aCommaForThePointGetsTheBoxInTheLanguage_data() { AddLanguageRows(true); }
    void aCommaForThePointGetsTheBoxInTheLanguage()
    {
        QFETCH(QString, language);
        Show(language);
        const Catalogue catalogue(language);
        // This entry is a yes or no flag of the language, not a text to be shown. A catalogue that
        // leaves it out gives the English value.
        const bool comma = catalogue.Text("language.decimal_comma") == QLatin1String("yes");
        const QString pointTip = catalogue.Text("field.decimal_point.tip");
        // Holds both ways: the tip must be there in a language with the decimal comma and must be
        // absent in any other.
        QCOMPARE(panel->EditX1->toolTip().contains(pointTip), comma);
        QVERIFY(!panel->EditY2->toolTip().contains(pointTip));
        // Made before the faulty input is tried, so that it is watching when the box opens.
        BoxWatcher boxes;
        panel->EditX1->setText(QStringLiteral("2,5"));
        // SetY2() reports by false that a field could not be read as a number.
        QVERIFY(!panel->SetY2());
        QTRY_COMPARE(boxes.texts.size(), 1);
        // With the decimal comma, the message names the input 2,5 and also the form to type, 2.5;
        // elsewhere 2,5 is simply not a number.
        const QString message = comma ? catalogue.Filled("fault.decimal_comma", {"2,5", "2.5"})
                                      : catalogue.Filled("fault.not_a_number", {"2,5"});
        QCOMPARE(boxes.texts[0], QString::fromStdString(WithPeriod(message.toStdString())));
        // The y2 field writes its number with a point.
        panel->EditX1->setText(QStringLiteral("-6.5"));
        // A valid x1 lets the calculation through again, also in a language whose own decimal sign
        // is the comma.
        QVERIFY(panel->SetY2());
        QVERIFY(!panel->EditY2->text().contains(QLatin1Char(',')));
        QVERIFY(panel->EditY2->text().contains(QLatin1Char('.')));
    }

    void aSwitchDuringARollChangesTheTextsAndTheRollGoesOn()
    {
        panel->EditR->setText(QStringLiteral("10"));  // 30 frames
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        const Catalogue pseudo(QStringLiteral("en_XA"));
        QAction *item = nullptr;
        // The item is found by the tag in its data, since its caption is a language's name and not
        // its identifier.
        for (QAction *action : panel->PictureMenu->LanguageMenu->actions())
            if (action->data().toString() == QLatin1String("en_XA"))
                item = action;
        QVERIFY(item);
        QString during, rollingDescription;
        // Both timers are started before the click, because the click on Start returns only when
        // the roll is over. The first switches the language as soon as the roll handles events;
        // the second reads the texts while the wheel is still rolling.
        QTimer::singleShot(0, this, [&] { item->trigger(); });
        QTimer::singleShot(300, this, [&] {
            during = panel->Start_Button->text();
            rollingDescription = Description(panel->Draw2D->Image1);
        });
        QTest::mouseClick(panel->Start_Button, Qt::LeftButton);
        QCOMPARE(during, pseudo.Text("panel.start"));
        // section() with 0, 0 gives the text before the first percent sign, so only the fixed
        // beginning is compared and not the values filled in.
        QVERIFY2(rollingDescription.startsWith(pseudo.Text("describe.rolling.inside").section(QLatin1Char('%'), 0, 0)),
                 qPrintable(rollingDescription));
        QVERIFY(item->isChecked());
        // The roll went on to its last frame, told in the language.
        const QString rolled = pseudo.Text("describe.rolled");  // the form for one
        // Read after the click has returned, so it describes the finished roll.
        const QString description = Description(panel->Draw2D->Image1);
        QVERIFY2(description.contains(QStringLiteral("30")), qPrintable(description));
        QVERIFY2(description.startsWith(rolled.section(QLatin1Char('%'), 0, 0)), qPrintable(description));
        // The comparison above covers only the beginning, as the form for 30 may differ from the
        // form for one; here the whole text is compared with what the program builds for 30
        // frames.
        QCOMPARE(description, QString::fromStdString(RolledDescription(
                                  30, SettingDescription(panel->Scene, *panel->Draw2D))));
    }

    void theDescriptionIsSaidAgainInTheLanguage()
    {
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        const QString english = Description(panel->Draw2D->Image1);
        Show(QStringLiteral("de"));
        const Catalogue german(QStringLiteral("de"));
        const QString said = Description(panel->Draw2D->Image1);
        // The values fill %1 to %6 in turn: the radii 3 and 1 the panel starts with, then the
        // bounds -6 and 6 for each of the two directions.
        QCOMPARE(said, german.Filled("describe.setting.inside", {"3", "1", "-6", "6", "-6", "6"}));
        // Without this, a missing German entry would pass, since the expected text would then be
        // English as well.
        QVERIFY(said != english);
        Show(QStringLiteral("en"));
        QCOMPARE(Description(panel->Draw2D->Image1), english);
    }

    void qtsOwnTextsFollowTheLanguage()
    {
        // A text from one of Qt's own contexts, not from the program's catalogues. It is read
        // before the switch, so that the return to English can be compared with it.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        Show(QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        Show(QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    void theLanguageKeyOpensTheLanguagesEachInItsOwnName()
    {
        TDraw2D *draw = panel->Draw2D;
        draw->activateWindow();
        // The window has to be active before the key is sent, as its shortcuts depend on the
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(draw));
        QTest::keyClick(draw, Qt::Key_L);
        QMenu *languages = panel->PictureMenu->LanguageMenu;
        QTRY_VERIFY(languages->isVisible());
        const QList<OfferedLanguage> offered = OfferedLanguages();
        QCOMPARE(languages->actions().size(), offered.size());
        for (QAction *action : languages->actions()) {
            const QString tag = action->data().toString();
            // Exactly the item of the shown language is ticked, and cleanup() has left that as
            // English.
            QCOMPARE(action->isChecked(), tag == QLatin1String("en"));
            // Each name comes from the catalogue of the language it names, although English is
            // shown: a reader must be able to find a language without knowing the current one.
            if (tag == QLatin1String("de") || tag == QLatin1String("ar"))
                QCOMPARE(action->text(), Catalogue(tag).Text("language.name"));
        }
        // An open menu would otherwise remain in front of the windows when the test ends.
        languages->close();
    }

private:
    std::unique_ptr<TControl_Panel> panel;
};

// Makes the application object before the test object and runs all the slots; no widget could be
// made without it.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
