/*
 * Checks how an editor window starts an outside editing program and how the program list stays the
 * same in every open window. The first test lets a shell script act as the program, so it sees the
 * arguments as a real process receives them. The others work without looking at the started
 * program: one expects a refusal, one uses the menu entries of two windows. The settings
 * Bildeditor_Programm and Bildordner are global, so each test clears what it has set before it
 * ends.
 */
#include "editorumgebung.h"

#include "editions/edition.h"
#include "settings/dateiliste.h"
#include "shared/einstellungen.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The contents of `datei` once a detached program has written it.
QByteArray abwarten(const QString& datei)
{
    // The test holds no handle on the process, so it polls; after 60 seconds the empty result
    // makes the caller's comparison fail.
    QDeadlineTimer frist(60000);
    while (!frist.hasExpired()) {
        QFile f(datei);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray inhalt = f.readAll();
            if (inhalt.endsWith("ENDE\n"))
                return inhalt;
        }
        QThread::msleep(20);
    }
    return QByteArray();
}

} // namespace

TEST(frmIP_Editor, DoppelklickStartetDenEditorMitDemPfadAlsEinemArgument)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString protokoll = ordner.filePath("argumente.txt");
    const QString programm = ordner.filePath("editor.sh");
    {
        // The inner block closes the script before the double click, because Linux refuses to
        // execute a file that is still open for writing.
        QFile skript(programm);
        ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
        // Each argument gets its own line, so a path split at its blanks would show up as several
        // lines. Output goes to a ".neu" file first and is then renamed, so the awaited name
        // appears only with its full contents.
        skript.write(("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + protokoll.toUtf8()
                      + ".neu'\necho ENDE >> '" + protokoll.toUtf8() + ".neu'\nmv '" + protokoll.toUtf8() + ".neu' '"
                      + protokoll.toUtf8() + "'\n"));
        skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
    }
    Editorumgebung u;
    Bildordner = ordner.path() + QLatin1Char('/');
    frmIP* f = u.oeffnen(Musterbild(QSize(40, 30)));
    ASSERT_NE(f, nullptr);
    // Blanks, both kinds of quotes, a semicolon and $HOME would all be changed by a shell or by
    // splitting a command line.
    const QString bild = ordner.filePath("Mein \"liebstes\" Bild's; $HOME.bmp");
    ASSERT_TRUE(Musterbild(QSize(40, 30)).save(bild, "BMP"));
    Bildfenstertabelle::programm().eintrag(f->Tag()).Bilddaten.Pfad = bild;
    Einstellungen.Bildeditor_Programm = programm;
    QTest::mouseDClick(f->pbfIP()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(abwarten(protokoll), bild.toUtf8() + "\nENDE\n");
    Einstellungen.Bildeditor_Programm.clear();
    Bildordner.clear();
}

TEST(frmIP_Editor, AblagebildHatKeineDatei)
{
    Editorumgebung u;
    Einstellungen.Bildeditor_Programm = QStringLiteral("/bin/true");
    frmIP* f = u.ausAblage(Musterbild(QSize(40, 30)));
    ASSERT_NE(f, nullptr);
    u.dialoge.meldung("Kann das Programm nicht starten");
    f->pbfIP_Doppelklick();
    EXPECT_TRUE(u.dialoge.alleBeantwortet());
    Einstellungen.Bildeditor_Programm.clear();
}

TEST(frmIP_Editor, DasDritteProgrammWirdUeberallDasErste)
{
    const QString liste = Edition::aktuell().listeBildeditor;
    // Each new entry goes to the front, so the first one added, gimp, ends at index 2.
    for (const char* p : {"/opt/a/gimp", "/opt/b/krita", "/opt/c/pinta"})
        ASSERT_TRUE(Dateiliste_eintragen(QString::fromLatin1(p), liste));
    Editorumgebung u;
    frmIP* eins = u.oeffnen(Musterbild(QSize(20, 20)), 1);
    frmIP* zwei = u.oeffnen(Musterbild(QSize(20, 20)), 2);
    ASSERT_NE(eins, nullptr);
    ASSERT_NE(zwei, nullptr);
    ASSERT_EQ(zwei->mnuBildeditor.at(2)->data().toString(), "/opt/a/gimp");
    zwei->mnuBildeditor.at(2)->trigger();
    EXPECT_EQ(Dateiliste_lesen(liste).value(0), "/opt/a/gimp");
    EXPECT_EQ(Einstellungen.Bildeditor_Programm, "/opt/a/gimp");
    // The window whose menu was not used must show the new order too.
    for (frmIP* f : {eins, zwei}) {
        EXPECT_EQ(f->mnuBildeditor.at(0)->data().toString(), "/opt/a/gimp");
        EXPECT_EQ(f->mnuBildeditor.at(0)->text(), Dateiliste_Beschriftung(0, "/opt/a/gimp"));
        EXPECT_TRUE(f->mnuBildeditor.at(0)->isChecked());
        EXPECT_TRUE(f->mnuBildeditor.at(2)->isVisible());
    }
    Einstellungen.Bildeditor_Programm.clear();
}
