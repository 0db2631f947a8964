// Renumbering a key shown as running text, in a real frame: the display is
// built anew from the renumbered raw text in one piece, never showing the
// unformatted text, and reads exactly as the view switch builds it.
#include "mainwindow/verweise_hilfen.h"

#include <QAction>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

TEST_F(Verweise, NeuNumerierenImFliesstextSchreibtDieAnzeigeEinmal)
{
    const int n = oeffnen(datei(QStringLiteral("carab/ascii/fliess.txt"),
                                QStringLiteral("Kopf\r\n\r\n#5\tKopf rot ...7\r\n-\tKopf schwarz ...Carabus\r\n"
                                               "#7\tBeine lang >>>5\r\n-\tBeine kurz ...Nebria\r\n")));
    frmBook* f = fenster(n);
    ASSERT_TRUE(f);
    QTest::mouseClick(mdi->Check1(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->fliesstext());

    // Every state of the document the display shows, also of one it takes
    // over whole; the document is the connection's context, as it may go.
    QStringList gezeigt;
    RichBox& anzeige = f->r_text();
    QList<QPointer<QTextDocument>> verfolgt;
    QList<QMetaObject::Connection> verbindungen;
    const auto mitschreiben = [&] {
        QTextDocument* dokument = anzeige.dokument();
        if (verfolgt.contains(dokument))
            return;
        verfolgt.append(dokument);
        verbindungen.append(QObject::connect(dokument, &QTextDocument::contentsChanged, dokument,
                                             [&gezeigt, dokument] { gezeigt << dokument->toPlainText(); }));
    };
    mitschreiben();
    verbindungen.append(QObject::connect(&anzeige, &RichBox::change, [&] {
        gezeigt << anzeige.dokument()->toPlainText();
        mitschreiben();
    }));
    {
        SkriptDialoge dialoge;
        dialoge.eingabe(QStringLiteral("Startnummer eingeben"), QStringLiteral("1"));
        f->findChild<QAction*>(QStringLiteral("mnuNummern"))->trigger();
        EXPECT_TRUE(dialoge.alleBeantwortet());
    }
    for (const QMetaObject::Connection& verbindung : verbindungen)
        QObject::disconnect(verbindung);
    const QString roh = f->zieltext().text();
    ASSERT_EQ(roh, QStringLiteral("Kopf\r\n\r\n#1\tKopf rot ...2\r\n-\tKopf schwarz ...Carabus\r\n"
                                  "#2\tBeine lang >>>1\r\n-\tBeine kurz ...Nebria\r\n"));
    const QString unformatiert = QString(roh).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    ASSERT_FALSE(gezeigt.isEmpty());
    EXPECT_FALSE(gezeigt.contains(unformatiert));
    EXPECT_TRUE(f->r_text().text().contains(QStringLiteral("#1\tKopf rot")));
    const QByteArray nachNummern = f->r_text().textRTF();

    // The raw view and back: the view switch builds the display from the
    // same raw text.
    QTest::mouseClick(mdi->Check2(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::mouseClick(mdi->Check2(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(f->zieltext().text(), roh);
    EXPECT_EQ(f->r_text().textRTF(), nachNummern);
    EXPECT_TRUE(Texttabelle::programm()[n].Geaendert);
}
