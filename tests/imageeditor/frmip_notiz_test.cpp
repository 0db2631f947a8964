// Picture notes through the note dialog: bands added, replaced and removed
// as pixels, undone, refused, and the dialog's memory of the line.
#include "editorumgebung.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Only pure, opaque white counts; a single grey pixel from a letter's smoothed edge makes the row
// fail.
bool weisseZeile(const QImage& bild, int y)
{
    for (int x = 0; x < bild.width(); ++x) {
        if (bild.pixel(x, y) != qRgb(255, 255, 255))
            return false;
    }
    return true;
}

// Counts from row `ab` to the bottom edge. The limit of 64 leaves out light, smoothed edge pixels,
// so the number follows the amount of text.
int dunklePunkte(const QImage& bild, int ab)
{
    int n = 0;
    for (int y = ab; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x)
            n += qGray(bild.pixel(x, y)) < 64 ? 1 : 0;
    }
    return n;
}

// What the note dialog shows in its line box when it opens next.
QString naechsteVorgabe()
{
    QString vorgabe;
    // Must be queued before abfragen, which blocks; the timer then fires inside the dialog's own
    // event loop. Capturing by reference is fine because abfragen returns before `vorgabe` goes
    // out of scope.
    QTimer::singleShot(0, [&vorgabe] {
        auto* dialog = qobject_cast<frmID*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        vorgabe = dialog->Text1->text();
        // Ends the dialog, without which abfragen would not return.
        QTest::mouseClick(dialog->Command6, Qt::LeftButton);
    });
    frmID::abfragen(nullptr);
    return vorgabe;
}

} // namespace

TEST(frmIP_Notiz, ZeileAnfuegenSetztWeissesBandMitTextUnterDasBild)
{
    Editorumgebung u;
    const QImage muster = Musterbild(QSize(120, 40));
    frmIP* f = u.oeffnen(muster);
    ASSERT_NE(f, nullptr);
    Notiz_beantworten(QStringLiteral("Carabus"), frmID::Wahl::Anfuegen);
    f->mnuNotiz->trigger();
    const QImage bild = f->pbfIP()->bild();
    // The 40 rows of the picture and a band of 15.
    ASSERT_EQ(bild.size(), QSize(120, 55));
    EXPECT_EQ(bild.copy(0, 0, 120, 40), muster);
    EXPECT_GT(dunklePunkte(bild, 40), 20);
    EXPECT_TRUE(weisseZeile(bild, 54)) << "the line stays inside the band";
    // The new band, rows 40 to 54, becomes the selection.
    EXPECT_EQ(f->pbfIP()->Rechteck(), QRect(0, 40, 120, 15));
    EXPECT_EQ(f->pbfIP()->size(), QSize(122, 57)) << "the window takes the picture plus 2 pixels";
    EXPECT_TRUE(u.geaendert(1));
    EXPECT_TRUE(f->mnuEditUndo->isEnabled());
}

TEST(frmIP_Notiz, DreiZeilenUndEinmalRueckgaengig)
{
    Editorumgebung u;
    frmIP* f = u.oeffnen(Musterbild(QSize(100, 30)));
    ASSERT_NE(f, nullptr);
    // The button decides, not the text: a line that reads like the delete
    // button's caption is added like any other.
    for (const QString& zeile : {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("Zeile löschen")}) {
        // The answer has to be arranged first, since Notiz_eintragen waits in the dialog.
        Notiz_beantworten(zeile, frmID::Wahl::Anfuegen);
        f->Notiz_eintragen();
    }
    EXPECT_EQ(f->pbfIP()->Bildhoehe(), 30 + 45);
    // One undo takes back one band, not the whole series: 75 rows become 60.
    f->mnuEditUndo->trigger();
    EXPECT_EQ(f->pbfIP()->Bildhoehe(), 30 + 30);
}

TEST(frmIP_Notiz, TextErsetzenUndZeileLoeschen)
{
    Editorumgebung u;
    const QImage muster = Musterbild(QSize(100, 30));
    frmIP* f = u.oeffnen(muster);
    ASSERT_NE(f, nullptr);
    // Narrow letters first, wide ones later: if the old text is really replaced, the number of
    // dark pixels in the band must rise.
    Notiz_beantworten(QStringLiteral("iiii"), frmID::Wahl::Anfuegen);
    f->Notiz_eintragen();
    const int vorher = dunklePunkte(f->pbfIP()->bild(), 30);
    Notiz_beantworten(QStringLiteral("WWWWWWWW"), frmID::Wahl::Ersetzen);
    f->Notiz_eintragen();
    EXPECT_EQ(f->pbfIP()->Bildhoehe(), 45) << "replacing adds no band";
    EXPECT_GT(dunklePunkte(f->pbfIP()->bild(), 30), vorher);

    Notiz_beantworten(QString(), frmID::Wahl::Loeschen);
    f->Notiz_eintragen();
    // Removing the band restores the original exactly, in size and in pixels.
    EXPECT_EQ(f->pbfIP()->bild(), muster);
    f->mnuEditUndo->trigger();
    EXPECT_EQ(f->pbfIP()->Bildhoehe(), 45) << "a removed band comes back";
}

TEST(frmIP_Notiz, LoeschenIneinemBandHohenBildWirdAbgelehnt)
{
    Editorumgebung u;
    // As high as one band: removing 15 rows would leave no picture at all.
    const QImage muster = Musterbild(QSize(60, 15));
    frmIP* f = u.oeffnen(muster);
    ASSERT_NE(f, nullptr);
    u.dialoge.meldung(QStringLiteral("nicht höher als eine Notizzeile"));
    Notiz_beantworten(QString(), frmID::Wahl::Loeschen);
    f->Notiz_eintragen();
    EXPECT_TRUE(u.dialoge.alleBeantwortet());
    EXPECT_EQ(f->pbfIP()->bild(), muster);
    // A refusal leaves no trace: neither a change mark nor an undo step.
    EXPECT_FALSE(u.geaendert(1));
    EXPECT_FALSE(f->mnuEditUndo->isEnabled());
}

TEST(frmIP_Notiz, AnfuegenUeberDieHoechsteHoeheWirdAbgelehnt)
{
    Editorumgebung u;
    // Another band would make 32775 rows. Four pixels of 1 bit keep so tall an image small, about
    // 131 KB at 4 bytes a row. Its pixels are never set, so only the height is checked.
    frmIP* f = u.oeffnen(QImage(4, 32760, QImage::Format_Mono));
    ASSERT_NE(f, nullptr);
    u.dialoge.meldung(QStringLiteral("nicht höher werden"));
    Notiz_beantworten(QStringLiteral("zu hoch"), frmID::Wahl::Anfuegen);
    f->Notiz_eintragen();
    EXPECT_EQ(f->pbfIP()->Bildhoehe(), 32760);
    EXPECT_FALSE(u.geaendert(1));
}

TEST(frmIP_Notiz, AbbrechenZeichnetNichtsMarkiertAberGeaendert)
{
    Editorumgebung u;
    const QImage muster = Musterbild(QSize(60, 30));
    frmIP* f = u.oeffnen(muster);
    ASSERT_NE(f, nullptr);
    // Maximized beforehand, so that the return to normal size can be seen even when the dialog is
    // cancelled.
    f->showMaximized();
    Notiz_beantworten(QStringLiteral("vergessen?"), frmID::Wahl::Abbrechen);
    f->Notiz_eintragen();
    EXPECT_FALSE(f->isMaximized());
    EXPECT_EQ(f->pbfIP()->bild(), muster);
    // Cancelling sets the change mark although no pixel differs, but it adds no undo step.
    EXPECT_TRUE(u.geaendert(1));
    EXPECT_FALSE(f->mnuEditUndo->isEnabled());
    EXPECT_EQ(naechsteVorgabe(), "vergessen?") << "the cancelled line is offered again";
}

TEST(frmID, DatumUndUhrzeitWerdenAngehaengt)
{
    frmID dialog;
    dialog.Text1->setText(QStringLiteral("Fund"));
    const QDate heute = QDate::currentDate();
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    // Skipped if midnight passed between reading the date and the click, as the two could then
    // differ.
    if (QDate::currentDate() == heute) {
        EXPECT_EQ(dialog.Text1->text(), QStringLiteral("Fund ") + heute.toString(QStringLiteral("dd.MM.yyyy")));
    }
    QTest::mouseClick(dialog.Command2, Qt::LeftButton);
    // The time is appended after the date, again with one blank between; its value changes, so
    // only the form is checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Fund \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$"))
                    .match(dialog.Text1->text())
                    .hasMatch())
        << dialog.Text1->text().toStdString();
    QTest::keyClick(dialog.Text1, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), 0) << "neither Enter nor Escape closes it";
    QTest::mouseClick(dialog.Command4, Qt::LeftButton);
    EXPECT_EQ(dialog.ergebnis().wahl, frmID::Wahl::Anfuegen);
    EXPECT_EQ(dialog.ergebnis().zeile, dialog.Text1->text());
}

TEST(frmID, SchliessfeldVergisstDieZeile)
{
    Notiz_beantworten(QStringLiteral("bleibt"), frmID::Wahl::Anfuegen);
    EXPECT_EQ(frmID::abfragen(nullptr).zeile, "bleibt");
    // Adding the line to a picture does not clear the dialog's memory; it carries over from one
    // call of abfragen to the next.
    EXPECT_EQ(naechsteVorgabe(), "bleibt");
    // Closes the dialog by its window and not by a button. That is a choice of its own,
    // Geschlossen, and unlike Abbrechen it drops the line.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    const frmID::Notiz notiz = frmID::abfragen(nullptr);
    EXPECT_EQ(notiz.wahl, frmID::Wahl::Geschlossen);
    EXPECT_EQ(naechsteVorgabe(), "");
}
