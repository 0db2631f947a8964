#pragma once

#include "ablauf/ablauf.h"

#include "albumwindow/frmalbum.h"
#include "albumwindow/thumbnailraster.h"
#include "editions/edition.h"
#include "imageeditor/bildansicht.h"
#include "imageeditor/frmip.h"
#include "mainwindow/frmmdi.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"
#include "support/riesendateien.h"
#include "textwindow/frmbook.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

// A task with the pictures of the sample key: its figures replaced by files
// of the test's making, opened from the key's display in the image editor.
class Bildaufgabe : public Aufgabe
{
protected:
    // What a picture file under a kilobyte may add to the program's memory.
    static constexpr qint64 kKleinesBildMB = 50;
    // The processor time the editor may take to open it or to refuse it,
    // window and message included (the time on the clock is what a busy
    // machine leaves the program).
    static constexpr qint64 kKleinesBildMs = 2000;
    // The processor time the page build of the sample key may take with it.
    static constexpr qint64 kKleineSeiteMs = 5000;

    QString bilder() const { return lauf->gruppe() + QStringLiteral("/bilder/"); }

    frmAlbum* albumfenster(int album) const
    {
        for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
            if (auto* f = qobject_cast<frmAlbum*>(s->widget()); f && f->nummer() == album)
                return f;
        return nullptr;
    }

    // The rectangle thumbnail `bild` covers on the grid.
    static QRect zelle(Thumbnailraster& raster, int bild)
    {
        QRect r;
        for (int y = 0; y < raster.height(); y += 4)
            for (int x = 0; x < raster.width(); x += 4)
                if (raster.bildBei(QPoint(x, y)) == bild)
                    r |= QRect(x, y, 1, 1);
        return r;
    }

    QList<frmIP*> editoren() const
    {
        QList<frmIP*> offen;
        for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
            if (auto* e = qobject_cast<frmIP*>(s); e && e->isVisible())
                offen << e;
        return offen;
    }

    // The album's window made active by a click on its title bar: its menus
    // then stand in the frame's menu bar.
    void albumAktivieren(int album)
    {
        frmAlbum* f = albumfenster(album);
        ASSERT_NE(f, nullptr);
        auto* rahmen = qobject_cast<QMdiSubWindow*>(f->aussen());
        ASSERT_NE(rahmen, nullptr);
        Programmlauf::klicken(rahmen, QPoint(rahmen->width() / 3, 8));
    }

    static QStringList namen(int album)
    {
        QStringList n;
        for (int i = 1; i <= Albumtabelle::programm().Bildanzahl(album); ++i)
            n << Albumtabelle::programm().bild(album, i).Dateiname.toLower();
        return n;
    }

    // The key's first figure replaced by the file `name` of `inhalt`.
    void ersteAbbildungAls(const QString& name, const QByteArray& inhalt)
    {
        QFile bild(bilder() + name);
        ASSERT_TRUE(bild.open(QIODevice::WriteOnly));
        ASSERT_EQ(bild.write(inhalt), inhalt.size());
        bild.close();
        ASSERT_TRUE(QFile::remove(bilder() + QStringLiteral("carabus_auratus.png")));
        ASSERT_TRUE(lauf->schluesselAendern({{"[carabus_auratus.png]", "[" + name.toLatin1() + "]"}}));
    }

    // Figure 1 of the key, clicked in its display: the editor window that
    // shows it.
    frmIP* ersteAbbildungOeffnen(frmBook& buch)
    {
        const int vorher = static_cast<int>(editoren().size());
        Programmlauf::klickeInText(buch, Edition::aktuell().abbildungsverweis + QStringLiteral("1]"), 2);
        const QList<frmIP*> offen = editoren();
        return offen.size() == vorher + 1 ? offen.back() : nullptr;
    }

    // A small hostile picture as the key's first figure, through the album,
    // the image editor and the page build. `meldung`: the text of the
    // message the editor gives for a file it refuses; empty for one it shows,
    // as `groesse`. `seitenmeldung`: the text of the message the page build
    // gives, for a figure whose web copy it cannot make.
    void kleinesFeindlichesBild(const QString& name, const QByteArray& inhalt, const QString& meldung, QSize groesse,
                                const QString& seitenmeldung = QString())
    {
        ASSERT_LT(inhalt.size(), 1024);
        ersteAbbildungAls(name, inhalt);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(lauf->starten());
        const int album = Texttabelle::programm()[1].Albumnummer;
        ASSERT_GE(album, 1);
        ASSERT_TRUE(namen(album).contains(name)) << namen(album).join(QLatin1Char(' ')).toStdString();
        const Baum vorher = lauf->baum();

        // The editor: the picture shown, or the message every unreadable
        // picture gets.
        qint64 spitze = Riesendateien::spitzenspeicherMB();
        if (!meldung.isEmpty())
            dialoge->meldung(meldung);
        qint64 arbeit = Riesendateien::prozessorzeitMs();
        frmIP* editor = ersteAbbildungOeffnen(*Programmlauf::buch(1));
        EXPECT_LT(Riesendateien::prozessorzeitMs() - arbeit, kKleinesBildMs);
        EXPECT_TRUE(dialoge->alleBeantwortet());
        EXPECT_LT(Riesendateien::spitzenspeicherMB() - spitze, kKleinesBildMB);
        if (meldung.isEmpty()) {
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->pbfIP()->bild().size(), groesse);
        } else if (editor) {
            EXPECT_TRUE(editor->pbfIP()->bild().isNull() || editor->pbfIP()->bild().size().width() <= groesse.width());
        }

        // The page build links the figure; nothing else of the key changes.
        spitze = Riesendateien::spitzenspeicherMB();
        if (!seitenmeldung.isEmpty())
            dialoge->meldung(seitenmeldung);
        arbeit = Riesendateien::prozessorzeitMs();
        Programmlauf::menue(*Programmlauf::buch(1), {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
        EXPECT_LT(Riesendateien::spitzenspeicherMB() - spitze, kKleinesBildMB);
        EXPECT_TRUE(dialoge->alleBeantwortet());
        EXPECT_LT(Riesendateien::prozessorzeitMs() - arbeit, kKleineSeiteMs);
        const Baum nachher = lauf->baum();
        const QString bild = QStringLiteral("carab/bilder/") + name;
        ASSERT_EQ(nachher.count(bild), 1u);
        EXPECT_EQ(nachher.at(bild), inhalt);
        for (const QString& u : Unterschiede(vorher, nachher))
            EXPECT_TRUE(u.endsWith(QLatin1String(".htm")) || u.endsWith(QLatin1String(".html"))) << u.toStdString();
    }
};
